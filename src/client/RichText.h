// RichText: a text as runs of plain text (with an optional colour) and inline
// icons, ready to draw. The game's markup (<sprite="Wood" index=0>, <color=X>)
// is parsed into runs by the engine's rich-text parser; this is the drawing side.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

struct ImDrawList;
struct ImFont;

namespace zorvic::client {

class IconAtlas;

struct RichRun {
    enum class Kind { Text, Sprite };
    Kind kind = Kind::Text;
    std::string text;  // the text, or the sprite's name
    bool colored = false;
    glm::vec4 color{1.0f};

    static RichRun Plain(std::string text) { return {Kind::Text, std::move(text), false, glm::vec4(1.0f)}; }
    static RichRun Colored(std::string text, glm::vec4 color) {
        return {Kind::Text, std::move(text), true, color};
    }
    static RichRun Sprite(std::string name) {
        return {Kind::Sprite, std::move(name), false, glm::vec4(1.0f)};
    }
};

using RichText = std::vector<RichRun>;

class RichTextDrawer {
public:
    // Icons are this much taller than the font size.
    static constexpr float kIconScale = 1.15f;

    // Size in pixels of the text laid out at fontSize; lines break at "\n".
    static glm::vec2 Measure(const RichText& text, ImFont* font, float fontSize);
    // Draws with the top left at `origin`; runs without a colour take `color`;
    // `alpha` fades everything; `shadow` draws a dark copy one pixel down-right first.
    static void Draw(ImDrawList* list, glm::vec2 origin, const RichText& text, ImFont* font, float fontSize,
                     glm::vec4 color, float alpha, const IconAtlas& icons, bool shadow = true);
};

}  // namespace zorvic::client
