// The one way game code asks for a window to open or close outside a window
// button: a fresh entity carrying an OpenWindowComponent, served by the window
// system in its next run (and left behind by nothing).
#pragma once

#include "ui/WindowButtonType.h"
#include "ui/WindowMode.h"
#include "ui/WindowType.h"

namespace zorvic::platform {
class World;
}

namespace zorvic::ui {

// The world is the default one (Service<World>) when none is given.
void RequestWindow(WindowType type, WindowButtonType buttonType, WindowMode mode,
                   platform::World* world = nullptr);

inline void RequestOpen(WindowType type, WindowMode mode = WindowMode::Single, platform::World* world = nullptr) {
    RequestWindow(type, WindowButtonType::Open, mode, world);
}
inline void RequestClose(WindowType type, platform::World* world = nullptr) {
    RequestWindow(type, WindowButtonType::Close, WindowMode::Single, world);
}

}  // namespace zorvic::ui
