// WarningBanner: a line the player must see over the game, such as a save
// that cannot be written, drawn across the top of the screen until it goes.
#pragma once

#include <string>

#include "client/DrawContext.h"

namespace zorvic::client {

class WarningBanner {
public:
    // Draws nothing for an empty text.
    static void Draw(const DrawContext& context, const std::string& text);
};

}  // namespace zorvic::client
