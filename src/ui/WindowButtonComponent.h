// A button that asks for a window: each click posts an OpenWindowComponent
// with these values on the button's own entity.
#pragma once

#include "platform/Button.h"
#include "ui/WindowButtonType.h"
#include "ui/WindowMode.h"
#include "ui/WindowType.h"

namespace zorvic::ui {

struct WindowButtonComponent {
    platform::Button* button = nullptr;
    WindowButtonType buttonType = WindowButtonType::Open;
    WindowMode windowMode = WindowMode::Single;
    WindowType windowType = WindowType::Respawn;
};

}  // namespace zorvic::ui
