// UICameraComponent: The camera the interface is drawn with.
#pragma once

namespace zorvic::platform {
class Camera;
}

namespace zorvic::ui {

struct UICameraComponent {
    platform::Camera* camera = nullptr;
};

}  // namespace zorvic::ui
