// TurnAngle: an angle in degrees brought to the half turn either way, as
// std::remainder(degrees, 360) gives it, bit for bit (the sign of a zero
// too), without the library call for the angles a turn meets: the
// difference of two angles below a full turn needs one subtraction at most.
#pragma once

#include <cmath>

namespace zorvic::platform {

inline float SignedTurn(float degrees) {
    if (std::abs(degrees) <= 180.0f) return degrees;  // the remainder of a tie is the even multiple: none
    // One turn off, and the exact difference is a float: the subtraction
    // gives it. A whole turn is left to the library for the sign of its zero.
    if (degrees > 180.0f && degrees < 540.0f && degrees != 360.0f) return degrees - 360.0f;
    if (degrees < -180.0f && degrees > -540.0f && degrees != -360.0f) return degrees + 360.0f;
    return std::remainder(degrees, 360.0f);
}

}  // namespace zorvic::platform
