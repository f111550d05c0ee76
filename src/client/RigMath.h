// RigMath: the joint transforms and easing the hero's and the enemies' rigs
// pose their parts with.
#pragma once

#include <algorithm>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace zorvic::client::rig {

inline glm::mat4 Translate(glm::vec3 v) {
    return glm::translate(glm::mat4(1.0f), v);
}
inline glm::mat4 RotateX(float radians) {
    return glm::rotate(glm::mat4(1.0f), radians, glm::vec3(1, 0, 0));
}
inline glm::mat4 RotateY(float radians) {
    return glm::rotate(glm::mat4(1.0f), radians, glm::vec3(0, 1, 0));
}
inline glm::mat4 RotateZ(float radians) {
    return glm::rotate(glm::mat4(1.0f), radians, glm::vec3(0, 0, 1));
}

// Ease in and out over 0..1, held at either end.
inline float Smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

}  // namespace zorvic::client::rig
