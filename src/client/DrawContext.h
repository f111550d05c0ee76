// DrawContext: what every interface drawer needs: the list to draw into, the
// screen size in points, the fonts and the icon atlas.
#pragma once

#include <glm/glm.hpp>

struct ImDrawList;
struct ImFont;

namespace zorvic::client {

class IconAtlas;

struct DrawContext {
    ImDrawList* list = nullptr;
    glm::vec2 screen{1280.0f, 720.0f};
    ImFont* font = nullptr;
    ImFont* bigFont = nullptr;
    const IconAtlas* icons = nullptr;
    float baseFontSize = 17.0f;
};

}  // namespace zorvic::client
