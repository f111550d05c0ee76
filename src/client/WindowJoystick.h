// WindowJoystick: the joystick the game reads while it plays in the window,
// set each frame from the player's input (or the --input script).
#pragma once

#include <algorithm>

#include <glm/glm.hpp>

#include "platform/services/IJoystick.h"

namespace zorvic::client {

class WindowJoystick : public platform::IJoystick {
public:
    void Set(glm::vec2 axes) { axes_ = glm::clamp(axes, glm::vec2(-1.0f), glm::vec2(1.0f)); }
    float Horizontal() const override { return axes_.x; }
    float Vertical() const override { return axes_.y; }

private:
    glm::vec2 axes_{0.0f};
};

}  // namespace zorvic::client
