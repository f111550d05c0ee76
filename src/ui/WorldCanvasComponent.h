// WorldCanvasComponent: A world-space canvas.
#pragma once

namespace zorvic::platform {
class Canvas;
}

namespace zorvic::ui {

struct WorldCanvasComponent {
    platform::Canvas* canvas = nullptr;
};

}  // namespace zorvic::ui
