// The cheap range test of the game: squared distance on the ground plane.
#pragma once

#include "platform/base/Math.h"

namespace zorvic::core {

class Vector3Extensions {
public:
    // (b.x - a.x)^2 + (b.z - a.z)^2; compare with squared radii.
    static float FastDistance(const platform::Vector3& a, const platform::Vector3& b) {
        const float dx = b.x - a.x;
        const float dz = b.z - a.z;
        return dx * dx + dz * dz;
    }
};

}  // namespace zorvic::core
