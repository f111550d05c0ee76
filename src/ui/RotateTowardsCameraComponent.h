// RotateTowardsCameraComponent: A world-space label kept facing the camera.
#pragma once

namespace zorvic::platform {
class Transform;
}

namespace zorvic::ui {

struct RotateTowardsCameraComponent {
    platform::Transform* transform = nullptr;
};

}  // namespace zorvic::ui
