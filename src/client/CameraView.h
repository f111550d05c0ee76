// CameraView: the perspective camera as the game's camera object describes it
// (world position, rotation; it looks along its local +z with +y up and +x to
// the right, as every scene object's forward is +z), and the matrices and
// world-to-screen mapping the renderer and the world-space views share.
#pragma once

#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace zorvic::client {

struct CameraView {
    glm::vec3 position{0.0f, 14.0f, -12.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float verticalFieldOfView = 50.0f;  // degrees
    float nearPlane = 0.3f;
    float farPlane = 400.0f;

    // A camera at `position` looking at `target` (handy for tests and the demo).
    static CameraView LookingAt(glm::vec3 position, glm::vec3 target);

    glm::vec3 Forward() const { return rotation * glm::vec3(0, 0, 1); }
    glm::vec3 Right() const { return rotation * glm::vec3(1, 0, 0); }
    glm::vec3 Up() const { return rotation * glm::vec3(0, 1, 0); }

    // GL view matrix: the camera's +x goes to screen right, +z into the screen.
    // The mirror this implies flips the winding of what is drawn (see WorldRenderer).
    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix(float aspect) const;

    // Screen point in pixels (origin top left, y down) of a world point, and its
    // depth along the view; nothing for points behind the camera.
    struct ScreenPoint {
        glm::vec2 pixel;
        float depth;
    };
    std::optional<ScreenPoint> WorldToScreen(glm::vec3 world, glm::vec2 screenSize) const;

    // World units per pixel at a given depth, for views that keep a size in the world.
    float UnitsPerPixel(float depth, float screenHeight) const;
};

}  // namespace zorvic::client
