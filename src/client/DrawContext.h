// DrawContext: what the interface drawing needs: the list to draw into, the
// screen size in points, the fonts and the icon atlas, where the hero is in
// the picture (world bars that would cover it step aside), and the hero's
// portrait for the equipment window's 3-D view.
#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

struct ImDrawList;

namespace zorvic::platform {
class Image;
}

namespace zorvic::client {

class FontSet;
class IconAtlas;

struct DrawContext {
    ImDrawList* list = nullptr;
    glm::vec2 screen{1280.0f, 720.0f};
    const FontSet* fonts = nullptr;
    const IconAtlas* icons = nullptr;

    // The hero's outline on screen (points, y down).
    struct KeepClear {
        glm::vec2 min{0.0f}, max{0.0f};
    };
    std::optional<KeepClear> keepClear;
    // The HUD panels the views floating in the world keep off (points, y down).
    std::vector<KeepClear> panels;

    // The picture that shows the hero and the texture it is drawn into (its
    // alpha premultiplied; uv y up, `uvExtent` the part in use).
    struct Portrait {
        const platform::Image* view = nullptr;
        unsigned texture = 0;
        glm::vec2 uvExtent{1.0f};
    };
    std::optional<Portrait> portrait;
};

}  // namespace zorvic::client
