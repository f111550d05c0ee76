// ClientFrame: everything the window shows in one frame, as read from the game
// state: the 3D world, the views anchored in it, the HUD, the loading bar and
// the debug console's actions. The client draws only this; the game decides it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "client/RichText.h"
#include "client/WorldScene.h"

namespace zorvic::client {

// A health bar over a node or the hero: main fill, trailing fill behind it, the
// hit points as text (when the bar shows them) and the loot line above.
struct HealthBarView {
    glm::vec3 anchor{0.0f};  // world point the bar sits over
    float fill = 1.0f;
    float trailing = 1.0f;
    glm::vec4 fillColor{0.35f, 0.85f, 0.3f, 1.0f};
    std::string hitPoints;  // empty: not shown
    RichText loot;          // empty: no loot line
};

// A number (or short rich text) rising from where something happened.
struct FloatingTextView {
    glm::vec3 position{0.0f};
    RichText text;
    glm::vec4 color{1.0f};
    float size = 2.8f;   // in the game's font-size units (world-space canvas)
    float scale = 1.0f;  // its pop-in animation
};

// The sign over a node used up for the day: time to the next refill.
struct RefreshSignView {
    glm::vec3 position{0.0f};
    std::string text;
};

struct WalletEntryView {
    std::string resource;  // sprite name, e.g. "Wood"
    std::string amount;    // already formatted by the game
};

struct HudView {
    std::vector<WalletEntryView> wallet;
    bool heroBar = false;
    float heroHealth = 1.0f;
    std::string heroHealthText;
    bool levelView = false;
    std::string level;
    std::string experience;  // "12/40"
    float experienceFill = 0.0f;
};

struct LoadingView {
    bool visible = false;
    float fill = 0.0f;
    std::string label;  // "46%"
};

struct DebugActionView {
    std::string name;
    std::function<void()> run;
};

struct ClientFrame {
    WorldScene world;
    std::vector<HealthBarView> healthBars;
    std::vector<FloatingTextView> floatingTexts;
    std::vector<RefreshSignView> refreshSigns;
    HudView hud;
    LoadingView loading;
    std::vector<DebugActionView> debugActions;

    void Clear();
};

}  // namespace zorvic::client
