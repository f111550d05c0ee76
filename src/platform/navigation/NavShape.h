// NavShape: a flat area on the ground (x, z) that blocks navigation: an
// axis-aligned rectangle, a circle, or a box turned about the vertical axis.
#pragma once

#include "platform/base/Math.h"

namespace zorvic::platform {

struct NavShape {
    enum class Kind { Rect, Circle, Box };
    Kind kind = Kind::Rect;
    Vector2 min{0}, max{0};  // Rect
    Vector2 center{0};       // Circle, Box
    float radius = 0;        // Circle
    Vector2 halfExtents{0};  // Box
    float yawDegrees = 0;    // Box: turn about the vertical axis

    static NavShape Rect(float minX, float minZ, float maxX, float maxZ);
    static NavShape Circle(float x, float z, float radius);
    static NavShape Box(Vector2 center, Vector2 halfExtents, float yawDegrees);

    // Whether the shape covers part of the axis-aligned square [lo, hi] (with area).
    bool Overlaps(Vector2 lo, Vector2 hi) const;
};

}  // namespace zorvic::platform
