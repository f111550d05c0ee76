/*
 * Checks how parsed rich text is broken into lines and placed in a box. RichText::Parse makes the
 * runs, TextLayout::Lay turns them into a block of positioned pieces, and a simple Measure
 * function takes the place of a real font so that widths can be worked out by hand. The pieces
 * refer back to their runs, so the runs must outlive the block.
 */
#include "client/TextLayout.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zorvic::client {
namespace {

using platform::RichText;
using platform::TextAlign;

// Every character is half the font size wide.
float Measure(std::string_view text, float size) {
    return static_cast<float>(text.size()) * size * 0.5f;
}

// Rebuilds the lines from positions alone. A piece more than half a line height below the current
// line opens a new one, so small differences in height between text and icons do not split a line.
// The very low starting y makes the first piece open the first line.
std::vector<std::string> Lines(const TextBlock& block) {
    std::vector<std::string> lines;
    float y = -1e9f;
    for (const auto& piece : block.pieces) {
        if (piece.position.y > y + block.lineHeight * 0.5f) {
            lines.emplace_back();
            y = piece.position.y;
        }
        lines.back() += piece.sprite ? "[" + piece.run->sprite + "]" : std::string(piece.text);
    }
    return lines;
}

// At size 10 a character is 5 wide, so 60 holds 12 of them. "one two three" needs 65 and breaks
// before "three", while "three four" takes 50. The space at the break stays with the upper line.
TEST(TextLayoutTest, WrapsWordsAtTheWidth) {
    const auto runs = RichText::Parse("one two three four");
    const TextBlock block = TextLayout::Lay(runs, 10, {60, 100}, TextAlign::TopLeft, true, Measure);
    EXPECT_EQ(Lines(block), (std::vector<std::string>{"one two ", "three four"}));
    const TextBlock unwrapped = TextLayout::Lay(runs, 10, {60, 100}, TextAlign::TopLeft, false, Measure);
    EXPECT_EQ(Lines(unwrapped).size(), 1u);
}

// A block kept from frame to frame is laid out afresh each time, the same as
// a new one, without growing its lists again.
TEST(TextLayoutTest, AKeptBlockIsLaidOutAfreshWithoutNewRoom) {
    const auto longer = RichText::Parse("one two three four five six");
    const auto shorter = RichText::Parse("seven\neight");
    TextBlock kept;
    TextLayout::Lay(longer, 10, {60, 100}, TextAlign::TopLeft, true, Measure, kept);
    // Kept for comparison with the address after the second layout: if it is the same, the list
    // was reused and not allocated again.
    const TextPiece* room = kept.pieces.data();
    // Alignment and text both differ from the first layout, so anything left over from it would
    // show in the positions or the line count.
    TextLayout::Lay(shorter, 10, {60, 100}, TextAlign::Center, true, Measure, kept);
    const TextBlock fresh = TextLayout::Lay(shorter, 10, {60, 100}, TextAlign::Center, true, Measure);
    EXPECT_EQ(Lines(kept), (std::vector<std::string>{"seven", "eight"}));
    EXPECT_EQ(kept.size, fresh.size);
    ASSERT_EQ(kept.pieces.size(), fresh.pieces.size());
    for (std::size_t i = 0; i < fresh.pieces.size(); ++i) EXPECT_EQ(kept.pieces[i].position, fresh.pieces[i].position);
    EXPECT_EQ(kept.lines.size(), 2u);
    EXPECT_EQ(kept.pieces.data(), room);
}

TEST(TextLayoutTest, NewLinesAndIconsKeepTheirPlaces) {
    const auto runs = RichText::Parse("+5 <sprite=\"Wood\" index=0>\n<color=#FF4444>100</color>");
    const TextBlock block = TextLayout::Lay(runs, 20, {400, 100}, TextAlign::TopLeft, true, Measure);
    EXPECT_EQ(Lines(block), (std::vector<std::string>{"+5 [Wood]", "100"}));
    const TextPiece& icon = block.pieces[1];
    EXPECT_TRUE(icon.sprite);
    EXPECT_FLOAT_EQ(icon.width, 20 * TextLayout::kIconScale);
    EXPECT_FLOAT_EQ(icon.position.x, 30.0f);  // after "+5 "
    // The colour tag's FF is 255 of 255, hence a red of 1.
    ASSERT_TRUE(block.pieces[2].run->color);
    EXPECT_FLOAT_EQ(block.pieces[2].run->color->r, 1.0f);
    EXPECT_FLOAT_EQ(block.size.y, 2 * block.lineHeight);
}

struct AlignCase {
    TextAlign align;
    glm::vec2 position;  // of "ab" (20 x 20 at size 20) in a 100 x 60 box
};

class TextAlignTest : public ::testing::TestWithParam<AlignCase> {};

TEST_P(TextAlignTest, LinesAreAlignedInTheBox) {
    const auto runs = RichText::Parse("ab");
    const TextBlock block = TextLayout::Lay(runs, 20, {100, 60}, GetParam().align, true, Measure);
    const float lineTop = GetParam().position.y;
    EXPECT_FLOAT_EQ(block.pieces[0].position.x, GetParam().position.x);
    // The line's top is where the alignment puts it, and the letters are centred within the line's
    // height, so half of the spare height is added.
    EXPECT_FLOAT_EQ(block.pieces[0].position.y, lineTop + (block.lineHeight - 20) * 0.5f);
}

// A line is as high as the larger of the text spacing and the icon scale, so an icon fits without
// changing the height.
const float kLine = 20 * std::max(TextLayout::kLineSpacing, TextLayout::kIconScale);
// "ab" is 20 wide, which leaves 80 spare in a box of 100: none of it goes before the text at the
// left, 40 in the centre and 80 at the right.
INSTANTIATE_TEST_SUITE_P(Alignments, TextAlignTest,
                         ::testing::Values(AlignCase{TextAlign::TopLeft, {0, 0}},
                                           AlignCase{TextAlign::Center, {40, (60 - kLine) / 2}},
                                           AlignCase{TextAlign::BottomRight, {80, 60 - kLine}}));

// Pieces are single words, so index 1 is "two" and index 3 "four". "two" is 15 wide and starts at
// 45; counting the space after it would move it to 40. Centred, "one two" is 35 wide and starts at
// 12.5.
TEST(TextLayoutTest, WrappedLinesAlignByTheirLastLetterNotTheSpaceAfterIt) {
    const auto runs = RichText::Parse("one two three four");
    const TextBlock right = TextLayout::Lay(runs, 10, {60, 100}, TextAlign::TopRight, true, Measure);
    ASSERT_EQ(Lines(right), (std::vector<std::string>{"one two ", "three four"}));
    EXPECT_FLOAT_EQ(right.pieces[1].position.x + Measure("two", 10), 60.0f);
    EXPECT_FLOAT_EQ(right.pieces[3].position.x + Measure("four", 10), 60.0f);
    const TextBlock centred = TextLayout::Lay(runs, 10, {60, 100}, TextAlign::Top, true, Measure);
    EXPECT_FLOAT_EQ(centred.pieces[0].position.x, (60.0f - Measure("one two", 10)) / 2);
    EXPECT_FLOAT_EQ(centred.size.x, Measure("three four", 10));
}

// The word needs 75 in a box of 30. It is neither cut nor preceded by an empty line, and what
// follows it wraps as usual.
TEST(TextLayoutTest, ALongWordStaysOnItsOwnLine) {
    const auto runs = RichText::Parse("extraordinarily x");
    const TextBlock block = TextLayout::Lay(runs, 10, {30, 100}, TextAlign::TopLeft, true, Measure);
    EXPECT_EQ(Lines(block), (std::vector<std::string>{"extraordinarily ", "x"}));
}

}  // namespace
}  // namespace zorvic::client
