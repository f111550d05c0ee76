// CanvasRegistry: the screen and world canvases that are up, for the window to
// draw. A behaviour that owns a canvas adds it while its object is active
// (OnEnable) and removes it when not (OnDisable), so hidden windows are simply
// not listed. Views laid out only to be seen (the screen-edge arrows) lay
// themselves out when the window is about to draw, not every frame.
#pragma once

#include <algorithm>
#include <vector>

#include "platform/base/Event.h"
#include "platform/widgets/Canvas.h"

namespace zorvic::platform {

class CanvasRegistry {
public:
    void Add(Canvas& canvas) {
        if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end())
            canvases_.push_back(&canvas);
    }
    void Remove(Canvas& canvas) { std::erase(canvases_, &canvas); }
    // In the order they came up; the window sorts by sortingOrder.
    const std::vector<Canvas*>& All() const { return canvases_; }

    // Raised by the window right before it reads the canvases to draw them.
    Event<> beforeDraw;
    void PrepareDraw() { beforeDraw.Invoke(); }

private:
    std::vector<Canvas*> canvases_;
};

}  // namespace zorvic::platform
