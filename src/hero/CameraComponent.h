// CameraComponent: The world camera, which follows the hero.
#pragma once

namespace zorvic::platform {
class Camera;
class Transform;
}  // namespace zorvic::platform

namespace zorvic::hero {

struct CameraComponent {
    platform::Camera* camera = nullptr;
    platform::Transform* transform = nullptr;
};

}  // namespace zorvic::hero
