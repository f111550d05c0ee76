// JoystickDrawer: the on-screen stick while a drag steers: a ring where the
// drag began and the knob under the finger.
#pragma once

#include "client/DrawContext.h"
#include "client/JoystickInput.h"

namespace zorvic::client {

class JoystickDrawer {
public:
    static void Draw(const DrawContext& context, const JoystickInput& input);
};

}  // namespace zorvic::client
