// CameraComponent: The world camera, which follows the hero.
#pragma once

namespace zorvic::platform {
class Camera;
class Transform;
}  // namespace zorvic::platform

namespace zorvic::core {

struct CameraComponent {
    platform::Camera* camera = nullptr;
    platform::Transform* transform = nullptr;
};

}  // namespace zorvic::core
