/*
 * Lays the runs out in two passes. The first cuts them into words and icons and sets each at a pen
 * position counted from the start of its line; the second, once line widths and total height are
 * known, shifts the pieces to their aligned places. Pieces point at the runs, so the runs must
 * outlive the block.
 */
#include "client/TextLayout.h"

#include <algorithm>

namespace zorvic::client {

namespace {

using platform::TextAlign;

// Share of the free width that goes left of a line: a 120-point line in a 200-point box starts at
// 0, 40 or 80.
float Horizontal(TextAlign a) {
    switch (a) {
        case TextAlign::TopLeft:
        case TextAlign::Left:
        case TextAlign::BottomLeft:
            return 0.0f;
        case TextAlign::TopRight:
        case TextAlign::Right:
        case TextAlign::BottomRight:
            return 1.0f;
        default:
            return 0.5f;
    }
}

float Vertical(TextAlign a) {
    switch (a) {
        case TextAlign::TopLeft:
        case TextAlign::Top:
        case TextAlign::TopRight:
            return 0.0f;
        case TextAlign::BottomLeft:
        case TextAlign::Bottom:
        case TextAlign::BottomRight:
            return 1.0f;
        default:
            return 0.5f;
    }
}

}  // namespace

TextBlock TextLayout::Lay(const std::vector<platform::RichTextRun>& runs, float fontSize, glm::vec2 box,
                          TextAlign alignment, bool wrap, const Measure& measure) {
    TextBlock block;
    Lay(runs, fontSize, box, alignment, wrap, measure, block);
    return block;
}

void TextLayout::Lay(const std::vector<platform::RichTextRun>& runs, float fontSize, glm::vec2 box,
                     TextAlign alignment, bool wrap, const Measure& measure, TextBlock& block) {
    block.pieces.clear();
    block.lines.clear();
    block.fontSize = fontSize;
    block.iconSize = fontSize * kIconScale;
    block.lineHeight = std::max(fontSize * kLineSpacing, block.iconSize);
    // Without wrapping, or in a box with no width, the limit is out of reach and only "\n" breaks
    // lines.
    const float limit = wrap && box.x > 0.0f ? box.x : 1e30f;

    std::vector<TextLine>& lines = block.lines;
    // Empty input still gives one line, and lines.back() is valid from here on.
    lines.push_back({0, 0.0f});
    float pen = 0.0f;
    float inked = 0.0f;  // where the line's last visible character ends: trailing spaces do not align
    auto newLine = [&] {
        lines.back().width = inked;
        lines.push_back({block.pieces.size(), 0.0f});
        pen = inked = 0.0f;
    };
    auto add = [&](const platform::RichTextRun& run, std::string_view text, bool sprite, float width) {
        // A word that does not fit starts a new line, unless it is the first on its line.
        const float visible =
            sprite ? width : measure(text.substr(0, text.find_last_not_of(' ') + 1), fontSize);
        // Trailing spaces may hang over the edge: at limit 100 with the pen at 70, a word 30 wide
        // plus a 5-wide space stays, leaving the pen at 105 and inked at 100.
        if (pen > 0.0f && pen + visible > limit) newLine();
        block.pieces.push_back({&run, text, sprite, {pen, 0.0f}, width});
        if (visible > 0.0f) inked = pen + visible;
        pen += width;
    };

    for (const auto& run : runs) {
        if (run.kind == platform::RichTextRun::Kind::Sprite) {
            add(run, {}, true, block.iconSize);
            continue;
        }
        std::string_view rest = run.text;
        while (!rest.empty()) {
            if (rest.front() == '\n') {
                newLine();
                rest.remove_prefix(1);
                continue;
            }
            // A word with the spaces after it.
            std::size_t end = rest.find_first_of(" \n");
            if (end == std::string_view::npos) end = rest.size();
            while (end < rest.size() && rest[end] == ' ') ++end;
            const std::string_view word = rest.substr(0, end);
            add(run, word, false, measure(word, fontSize));
            rest.remove_prefix(end);
        }
    }
    // newLine stores the width of the line it closes; nothing closes the last one.
    lines.back().width = inked;

    float widest = 0.0f;
    for (const TextLine& line : lines) widest = std::max(widest, line.width);
    block.size = {widest, block.lineHeight * static_cast<float>(lines.size())};
    // Negative when the text is taller than the box: 30 in 20, centred, gives -5, so it overhangs
    // both edges equally.
    const float top = (box.y - block.size.y) * Vertical(alignment);
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const std::size_t end = l + 1 < lines.size() ? lines[l + 1].first : block.pieces.size();
        const float left = (box.x - lines[l].width) * Horizontal(alignment);
        const float y = top + block.lineHeight * static_cast<float>(l);
        for (std::size_t p = lines[l].first; p < end; ++p) {
            TextPiece& piece = block.pieces[p];
            const float height = piece.sprite ? block.iconSize : fontSize;
            // Until here x counts from the line's start. At font size 20 the line is 23.6 high, so
            // text drops 1.8 and a 23-point icon 0.3.
            piece.position = {left + piece.position.x, y + (block.lineHeight - height) * 0.5f};
        }
    }
}

}  // namespace zorvic::client
