// TextLayout: lays rich-text runs out in a rectangle: words wrap at its width
// (when asked), "\n" breaks lines, inline icons take a square a little taller
// than the text, and lines are aligned as the label says. Widths come from a
// measuring function, so the layout is testable without a font.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/widgets/RichText.h"
#include "platform/widgets/Text.h"

namespace zorvic::client {

struct TextPiece {
    const platform::RichTextRun* run = nullptr;
    std::string_view text;  // the characters of a text piece
    bool sprite = false;
    glm::vec2 position{0.0f};  // top left, in points from the rectangle's top left (y down)
    float width = 0.0f;
};

struct TextBlock {
    std::vector<TextPiece> pieces;
    glm::vec2 size{0.0f};  // of all lines together
    float fontSize = 0.0f;
    float iconSize = 0.0f;
    float lineHeight = 0.0f;
};

class TextLayout {
public:
    using Measure = std::function<float(std::string_view text, float fontSize)>;
    static constexpr float kIconScale = 1.15f;
    static constexpr float kLineSpacing = 1.18f;

    // `box` is the rectangle's size in points; wrap breaks lines at its width.
    static TextBlock Lay(const std::vector<platform::RichTextRun>& runs, float fontSize, glm::vec2 box,
                         platform::TextAlign alignment, bool wrap, const Measure& measure);
};

}  // namespace zorvic::client
