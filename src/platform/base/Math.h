// The game's vector types: glm underneath, the engine's names on top.
#pragma once

#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace zorvic::platform {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Quaternion = glm::quat;

inline constexpr float kPi = std::numbers::pi_v<float>;

// On the ground plane: the height dropped.
inline Vector3 Flat(const Vector3& v) {
    return {v.x, 0, v.z};
}

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

}  // namespace zorvic::platform
