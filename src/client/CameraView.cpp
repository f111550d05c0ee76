#include "client/CameraView.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace zorvic::client {

CameraView CameraView::LookingAt(glm::vec3 position, glm::vec3 target) {
    CameraView camera;
    camera.position = position;
    const glm::vec3 forward = glm::normalize(target - position);
    glm::vec3 up(0, 1, 0);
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
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(world);
}

glm::mat4 CameraView::ProjectionMatrix(float aspect) const {
    return glm::perspective(glm::radians(verticalFieldOfView), aspect > 0.0f ? aspect : 1.0f, nearPlane,
                            farPlane);
}

std::optional<CameraView::ScreenPoint> CameraView::WorldToScreen(glm::vec3 world,
                                                                 glm::vec2 screenSize) const {
    const glm::vec3 local = glm::inverse(rotation) * (world - position);
    if (local.z <= nearPlane * 0.5f) return std::nullopt;
    const float aspect = screenSize.y > 0.0f ? screenSize.x / screenSize.y : 1.0f;
    const float tanHalf = std::tan(glm::radians(verticalFieldOfView) * 0.5f);
    const float ndcX = local.x / (local.z * tanHalf * aspect);
    const float ndcY = local.y / (local.z * tanHalf);
    return ScreenPoint{{(ndcX * 0.5f + 0.5f) * screenSize.x, (0.5f - ndcY * 0.5f) * screenSize.y}, local.z};
}

float CameraView::UnitsPerPixel(float depth, float screenHeight) const {
    const float tanHalf = std::tan(glm::radians(verticalFieldOfView) * 0.5f);
    return screenHeight > 0.0f ? 2.0f * depth * tanHalf / screenHeight : 0.0f;
}

}  // namespace zorvic::client
