// TextLayout: lays rich-text runs out in a rectangle: words wrap at its width
// (when asked), "\n" breaks lines, inline icons take a square a little taller
// than the text, and lines are aligned as the label says. Widths come from a
// measuring function, so the layout is testable without a font.
#pragma once

#include <cstddef>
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

struct TextLine {
    std::size_t first = 0;  // its first piece
    float width = 0.0f;     // to the end of its last visible character
};

struct TextBlock {
    std::vector<TextPiece> pieces;
    std::vector<TextLine> lines;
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
    // The same into a block kept by the caller: its lists keep their room, so
    // laying out every label every frame allocates nothing once warmed up.
    static void Lay(const std::vector<platform::RichTextRun>& runs, float fontSize, glm::vec2 box,
                    platform::TextAlign alignment, bool wrap, const Measure& measure, TextBlock& block);
};

}  // namespace zorvic::client
