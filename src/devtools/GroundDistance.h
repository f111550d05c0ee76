// The distance between two points seen from above: what a walker on the
// ground has to cover, whatever the heights.
#pragma once

#include <cmath>

#include "platform/base/Math.h"

namespace zorvic::devtools {

inline float GroundDistance(const platform::Vector3& a, const platform::Vector3& b) {
    return std::hypot(b.x - a.x, b.z - a.z);
}

}  // namespace zorvic::devtools
