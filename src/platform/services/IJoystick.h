// IJoystick: the on-screen stick (or whatever stands in for it). Both axes are
// in -1..1; (0, 0) when untouched. The hero system reads it once per frame.
#pragma once

namespace zorvic::platform {

class IJoystick {
public:
    virtual ~IJoystick() = default;
    virtual float Horizontal() const = 0;
    virtual float Vertical() const = 0;
};

}  // namespace zorvic::platform
