// WindowButtonComponent: A button that opens or closes a window.
#pragma once

namespace zorvic::platform {
class Button;
}

namespace zorvic::ui {
enum class WindowButtonType : int;
enum class WindowMode : int;
enum class WindowType : int;
}  // namespace zorvic::ui

namespace zorvic::ui {

struct WindowButtonComponent {
    platform::Button* button = nullptr;
    ui::WindowButtonType buttonType{};
    ui::WindowMode windowMode{};
    ui::WindowType windowType{};
};

}  // namespace zorvic::ui
