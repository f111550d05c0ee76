// ControlsHint: a short line on how to move, shown at the bottom of the
// screen on the first launch and dismissed for good (the controlsHintSeen
// preference) once the player has steered the hero for a moment; it then
// fades out. The controls stay in the pause menu.
#pragma once

#include "core/GameSettings.h"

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
    // While the loading screen or a window covers the world the hint waits: hidden, and
    // steering then does not count as having read it.
    void SetCovered(bool covered) { covered_ = covered; }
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
