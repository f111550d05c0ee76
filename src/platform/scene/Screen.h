// Screen: the size of the view the game is shown in, in pixels (points on a
// high-DPI display, the units the interface is laid out in). The window
// sets it every frame; headless runs keep the default. Class-wide values, read
// by game code like the frame clock.
#pragma once

namespace zorvic::platform {

class Screen {
public:
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;

    static inline int width = kDefaultWidth;
    static inline int height = kDefaultHeight;

    static void Reset() {
        width = kDefaultWidth;
        height = kDefaultHeight;
    }
};

}  // namespace zorvic::platform
