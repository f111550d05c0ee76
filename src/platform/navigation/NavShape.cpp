/*
 * The factories put shapes into a normal form that Overlaps then tests against an axis-aligned
 * square. Ordered corners matter there: a Rect with min above max would overlap nothing. A
 * Vector2's y holds the world's z throughout, and shapes that only touch the square do not cover
 * it.
 */
#include "platform/navigation/NavShape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zorvic::platform {

NavShape NavShape::Rect(float minX, float minZ, float maxX, float maxZ) {
    NavShape s;
    s.kind = Kind::Rect;
    s.min = {std::min(minX, maxX), std::min(minZ, maxZ)};
    s.max = {std::max(minX, maxX), std::max(minZ, maxZ)};
    return s;
}

NavShape NavShape::Circle(float x, float z, float radius) {
    NavShape s;
    s.kind = Kind::Circle;
    s.center = {x, z};
    s.radius = std::abs(radius);
    return s;
}

NavShape NavShape::Box(Vector2 center, Vector2 halfExtents, float yawDegrees) {
    NavShape s;
    s.kind = Kind::Box;
    s.center = center;
    s.halfExtents = glm::abs(halfExtents);
    s.yawDegrees = yawDegrees;
    return s;
}

namespace {

// Projection interval of a set of corners on an axis.
void Project(const Vector2* corners, int n, Vector2 axis, float& lo, float& hi) {
    lo = hi = glm::dot(corners[0], axis);
    for (int i = 1; i < n; ++i) {
        const float p = glm::dot(corners[i], axis);
        lo = std::min(lo, p);
        hi = std::max(hi, p);
    }
}

}  // namespace

bool NavShape::Overlaps(Vector2 lo, Vector2 hi) const {
    switch (kind) {
        case Kind::Rect:
            // A square from 0 to 1 against a Rect from 1 to 2 gives 1 < 1, so a shared edge is no
            // overlap.
            return std::max(lo.x, min.x) < std::min(hi.x, max.x) &&
                   std::max(lo.y, min.y) < std::min(hi.y, max.y);
        case Kind::Circle: {
            // The square's point nearest the centre; a centre inside gives d = 0, so a radius
            // above 0 overlaps.
            const Vector2 closest = glm::clamp(center, lo, hi);
            const Vector2 d = closest - center;
            return glm::dot(d, d) < radius * radius;
        }
        case Kind::Box: {
            // Separating axes of two rectangles: the square's and the box's.
            const float a = yawDegrees * std::numbers::pi_v<float> / 180;
            // Turning about +Y by yaw maps local +X to (cos, -sin) on the ground (x, z).
            const Vector2 u{std::cos(a), -std::sin(a)};
            // Local +Z after the same turn: at yaw 90, u is (0, -1) and v is (1, 0), so
            // halfExtents.x then runs along z.
            const Vector2 v{std::sin(a), std::cos(a)};
            const Vector2 box[4] = {center + u * halfExtents.x + v * halfExtents.y,
                                    center - u * halfExtents.x + v * halfExtents.y,
                                    center - u * halfExtents.x - v * halfExtents.y,
                                    center + u * halfExtents.x - v * halfExtents.y};
            const Vector2 square[4] = {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
            const Vector2 axes[4] = {{1, 0}, {0, 1}, u, v};
            for (const Vector2& axis : axes) {
                float aLo, aHi, bLo, bHi;
                Project(box, 4, axis, aLo, aHi);
                Project(square, 4, axis, bLo, bHi);
                // One axis with a gap proves the two apart; for rectangles these four directions
                // are enough, so passing them all means overlap.
                if (aHi <= bLo || bHi <= aLo) return false;
            }
            return true;
        }
    }
    return false;
}

}  // namespace zorvic::platform
