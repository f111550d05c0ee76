// WidgetLayout: places a canvas's widget tree on the screen. Rectangles follow
// the engine's anchored layout (anchors and pivot 0..1 in the parent, position
// of the pivot relative to the anchors, size beyond the anchors' span; y up in
// canvas units); containers with a child layout stack their active children
// (rows left to right and columns top down, each centred on the other axis;
// grids from the top left). Each widget's scale and rotation turn it and its children
// about its pivot. The result, in drawing order, serves both the drawing and
// the pointer's hit tests.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "platform/base/Lifetime.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Widget.h"

namespace zorvic::client {

struct PlacedWidget {
    platform::Widget* widget = nullptr;
    platform::LifetimeWatch alive;
    glm::vec2 min{0.0f}, max{0.0f};  // its rectangle in its frame (canvas units, y up)
    glm::mat3 toScreen{1.0f};        // its frame to screen points (y down)
    float alpha = 1.0f;              // after the canvas groups above
    float pixelsPerUnit = 1.0f;      // screen points per canvas unit (for font sizes)
    bool world = false;              // on a world canvas
    bool greyed = false;             // inside a button that cannot be pressed now

    glm::vec2 Corner(glm::vec2 local) const { return glm::vec2(toScreen * glm::vec3(local, 1.0f)); }
    // Whether a screen point falls on the rectangle (through its rotation and scale).
    bool Contains(glm::vec2 screenPoint) const;
    // The screen point as a fraction of the rectangle (0..1 each way, y up).
    glm::vec2 Fraction(glm::vec2 screenPoint) const;
};

class WidgetLayout {
public:
    // Canvas units to points for a screen canvas: the reference resolution is
    // fitted to the screen half by width, half by height (in log space), so a
    // portrait layout and a landscape window both stay usable.
    static float ScreenScale(const platform::Canvas& canvas, glm::vec2 screen);

    // A screen canvas covering the screen.
    static void PlaceScreen(platform::Canvas& canvas, glm::vec2 screen, std::vector<PlacedWidget>& out);
    // A world canvas whose pivot sits at `anchor` on the screen, at that many points per unit.
    static void PlaceWorld(platform::Canvas& canvas, glm::vec2 anchor, float pixelsPerUnit,
                           std::vector<PlacedWidget>& out);

    // The rectangle a child gets from its parent's, outside any child layout.
    static void AnchoredRect(const platform::RectLayout& rect, glm::vec2 parentMin, glm::vec2 parentMax,
                             glm::vec2& min, glm::vec2& max);
};

}  // namespace zorvic::client
