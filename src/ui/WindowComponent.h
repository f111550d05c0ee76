// WindowComponent: A window of the interface.
#pragma once

namespace zorvic::ui {
class AWindow;
enum class WindowType : int;
}  // namespace zorvic::ui

namespace zorvic::ui {

struct WindowComponent {
    ui::AWindow* window = nullptr;
    ui::WindowType type{};
};

}  // namespace zorvic::ui
