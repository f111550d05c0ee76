// OpenWindowComponent: A request to open or close a window, consumed by the window system in
// the same frame.
#pragma once

namespace zorvic::ui {
enum class WindowButtonType : int;
enum class WindowMode : int;
enum class WindowType : int;
}  // namespace zorvic::ui

namespace zorvic::ui {

struct OpenWindowComponent {
    ui::WindowType type{};
    ui::WindowButtonType buttonType{};
    ui::WindowMode mode{};
};

}  // namespace zorvic::ui
