// WorldCanvasComponent: A world-space canvas.
#pragma once

namespace zorvic::platform {
class Canvas;
}

namespace zorvic::core {

struct WorldCanvasComponent {
    platform::Canvas* canvas = nullptr;
};

}  // namespace zorvic::core
