// A request to open, close or toggle a window, set on any entity; the window
// system serves it and removes it in the same frame.
#pragma once

#include "ui/WindowButtonType.h"
#include "ui/WindowMode.h"
#include "ui/WindowType.h"

namespace zorvic::ui {

struct OpenWindowComponent {
    WindowType type = WindowType::Respawn;
    WindowButtonType buttonType = WindowButtonType::Open;
    WindowMode mode = WindowMode::Single;
};

}  // namespace zorvic::ui
