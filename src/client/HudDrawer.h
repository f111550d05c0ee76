// HudDrawer: the heads-up display over the world: the wallet (one ResourceView
// per entry: icon and amount) down the top right, the hero's level, experience
// and health at the top left.
#pragma once

#include "client/ClientFrame.h"
#include "client/DrawContext.h"

namespace zorvic::client {

struct Rect {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x < max.x && p.y < max.y; }
};

class HudDrawer {
public:
    static constexpr float kMargin = 14.0f;
    static constexpr float kWalletWidth = 150.0f;
    static constexpr float kWalletRowHeight = 38.0f;

    // Where the wallet's rows go on a screen of that size (in points).
    static Rect WalletRect(glm::vec2 screen, std::size_t entries);
    static Rect HeroPanelRect(glm::vec2 screen);

    static void Draw(const DrawContext& context, const HudView& hud);
};

}  // namespace zorvic::client
