// DrawContext: what the interface drawing needs: the list to draw into, the
// screen size in points, the fonts and the icon atlas.
#pragma once

#include <glm/glm.hpp>

struct ImDrawList;

namespace zorvic::client {

class FontSet;
class IconAtlas;

struct DrawContext {
    ImDrawList* list = nullptr;
    glm::vec2 screen{1280.0f, 720.0f};
    const FontSet* fonts = nullptr;
    const IconAtlas* icons = nullptr;
};

}  // namespace zorvic::client
