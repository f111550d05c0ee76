// Taps: what the autoplayer's hands share to look at windows and find their
// buttons, as a player sees them on screen.
#pragma once

namespace zorvic::platform {
class Button;
}

namespace zorvic::ui {
class AWindow;
enum class WindowButtonType : int;
enum class WindowType : int;
}  // namespace zorvic::ui

namespace zorvic::devtools {

// Where a hand working through a window stands after a tap.
enum class HandStatus { Waiting, Working, Done };

// Up and taking taps (not fading in or out).
bool Shown(const ui::AWindow* window);
// The first button that opens (Open or Both) or closes (Close or Both) the
// window of that type; nullptr when the screen has none.
platform::Button* OpenButton(ui::WindowType type);
platform::Button* CloseButton(ui::WindowType type);

}  // namespace zorvic::devtools
