// A window's entry in the world: the window on the object and its type.
#pragma once

#include "ui/WindowType.h"

namespace zorvic::ui {

class AWindow;

struct WindowComponent {
    AWindow* window = nullptr;
    WindowType type = WindowType::Respawn;
};

}  // namespace zorvic::ui
