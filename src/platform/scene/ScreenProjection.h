// ScreenProjection: how one camera pose maps world points to a screen of a
// given size (see Camera for the convention). The inverse rotation and the
// field of view's tangent are worked out once, for the many points a frame
// projects with the same pose.
#pragma once

#include <cmath>

#include "platform/base/Math.h"

namespace zorvic::platform {

class ScreenProjection {
public:
    ScreenProjection(const Vector3& position, const Quaternion& rotation, float fieldOfView, Vector2 screen)
        : position_(position),
          inverse_(glm::inverse(rotation)),
          tanHalf_(std::tan(glm::radians(fieldOfView) * 0.5f)),
          aspect_(screen.y > 0.0f ? screen.x / screen.y : 1.0f),
          screen_(screen) {}

    Vector3 operator()(const Vector3& world) const {
        const Vector3 local = inverse_ * (world - position_);
        // Points behind the camera mirror through it, as the engine's projection does.
        const float depth = std::abs(local.z) > 1e-6f ? local.z : 1e-6f;
        const float x = local.x / (depth * tanHalf_ * aspect_);
        const float y = local.y / (depth * tanHalf_);
        return {(x * 0.5f + 0.5f) * screen_.x, (y * 0.5f + 0.5f) * screen_.y, local.z};
    }

private:
    Vector3 position_;
    Quaternion inverse_;
    float tanHalf_;
    float aspect_;
    Vector2 screen_;
};

}  // namespace zorvic::platform
