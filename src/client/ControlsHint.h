// ControlsHint: a short line on how to move, shown at the bottom of the
// screen on the first launch and dismissed for good (the controlsHintSeen
// preference) once the player has steered the hero for a moment; it then
// fades out. The controls stay in the pause menu.
#pragma once

#include <vector>

#include "core/GameSettings.h"
#include "platform/widgets/Canvas.h"

namespace zorvic::client {

struct DrawContext;

class ControlsHint {
public:
    static constexpr float kSteeringToDismiss = 0.4f;  // seconds of steering
    static constexpr float kFadeTime = 0.6f;
    static constexpr const char* kText = "Drag to move  -  or WASD / arrows  -  or a gamepad stick";
    static constexpr const char* kSubText = "Let go, and the hero fights on its own";

    // Once a frame: whether the player steers now. Without preferences
    // (nothing to remember it in) the hint never shows.
    void Update(float deltaTime, bool steering, core::GameSettings::Preferences* preferences);
    // While the loading screen, a window or a pop-up covers the world the
    // hint waits: hidden (it would lie over their buttons), and steering then
    // does not count as having read it.
    void SetCovered(bool covered) { covered_ = covered; }
    // Screen canvases from this sorting order on are windows, pop-ups and the
    // loading screen; the HUD and the screen-edge markers lie below it.
    static constexpr int kWindowLayers = 10;
    // Whether one of these canvases of the windows' layers shows something on
    // a screen of that size: a top widget active, not faded out and on the
    // screen (window canvases stay up while their windows are hidden, faded
    // out or slid away).
    static bool CoveredBy(const std::vector<platform::Canvas*>& canvases, glm::vec2 screen);
    float Alpha() const { return alpha_; }
    bool Visible() const { return alpha_ > 0.0f && !covered_; }

    void Draw(const DrawContext& context) const;

private:
    enum class State { Unknown, Shown, Fading, Gone };
    State state_ = State::Unknown;
    float steered_ = 0.0f;
    float alpha_ = 0.0f;
    bool covered_ = false;
};

}  // namespace zorvic::client
