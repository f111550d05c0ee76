// LoadingScreenDrawer: the loading window: a full-screen cover with the game's
// name, the progress bar and its percentage label, until the world is loaded.
#pragma once

#include "client/ClientFrame.h"
#include "client/DrawContext.h"

namespace zorvic::client {

class LoadingScreenDrawer {
public:
    static void Draw(const DrawContext& context, const LoadingView& loading);
};

}  // namespace zorvic::client
