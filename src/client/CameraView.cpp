/*
 * Turns a camera's position and rotation into the view and projection matrices and into screen
 * points. LookingAt builds the rotation that ViewMatrix later inverts, while WorldToScreen goes
 * through the engine's own projection instead of the matrices.
 */
#include "client/CameraView.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/Camera.h"

namespace zorvic::client {

CameraView CameraView::LookingAt(glm::vec3 position, glm::vec3 target) {
    CameraView camera;
    camera.position = position;
    // The target must differ from the position: a zero vector cannot be normalised.
    const glm::vec3 forward = glm::normalize(target - position);
    glm::vec3 up(0, 1, 0);
    // Looking nearly straight up or down, the cross product with y would shrink towards zero, so z
    // serves as up.
    if (std::abs(glm::dot(forward, up)) > 0.999f) up = glm::vec3(0, 0, 1);
    // Columns of the rotation: right, up, forward (forward = +z, right = up x forward
    // in the numbers scene objects use).
    const glm::vec3 right = glm::normalize(glm::cross(up, forward));
    const glm::vec3 trueUp = glm::cross(forward, right);
    camera.rotation = glm::quat_cast(glm::mat3(right, trueUp, forward));
    return camera;
}

glm::mat4 CameraView::ViewMatrix() const {
    glm::mat4 world = glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation);
    // GL looks along -z: a point 5 units ahead, at z = 5, becomes -5.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(world);
}

glm::mat4 CameraView::ProjectionMatrix(float aspect) const {
    return glm::perspective(glm::radians(verticalFieldOfView), aspect > 0.0f ? aspect : 1.0f, nearPlane,
                            farPlane);
}

std::optional<CameraView::ScreenPoint> CameraView::WorldToScreen(glm::vec3 world,
                                                                 glm::vec2 screenSize) const {
    const glm::vec3 p = platform::Camera::Project(position, rotation, verticalFieldOfView, world, screenSize);
    if (p.z <= nearPlane * 0.5f) return std::nullopt;
    return ScreenPoint{{p.x, screenSize.y - p.y}, p.z};  // the engine counts y from the bottom
}

float CameraView::UnitsPerPixel(float depth, float screenHeight) const {
    const float tanHalf = std::tan(glm::radians(verticalFieldOfView) * 0.5f);
    // At depth 10, 50 degrees and 720 pixels: 20 * 0.466 / 720, about 0.013 units.
    return screenHeight > 0.0f ? 2.0f * depth * tanHalf / screenHeight : 0.0f;
}

}  // namespace zorvic::client
