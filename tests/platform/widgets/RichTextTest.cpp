/*
 * Checks how a marked-up string is cut into text and sprite runs, what plain text is left of it,
 * and which colour values are understood. Two small builders make the expected runs, which are
 * compared with the parsed ones by equality. Order and nesting are checked on whole run lists,
 * while malformed markup and colour values go through tables of cases, so another input there is
 * one more row.
 */
#include "platform/widgets/RichText.h"

#include <gtest/gtest.h>

namespace zorvic::platform {
namespace {

using Kind = RichTextRun::Kind;

// The kind is left at the run's default, so these expectations hold only while that default is the
// kind the parser gives to text.
RichTextRun TextRun(std::string text, std::optional<Color> color = std::nullopt) {
    RichTextRun run;
    run.text = std::move(text);
    run.color = color;
    return run;
}

RichTextRun SpriteRun(std::string name, int index = 0) {
    RichTextRun run;
    run.kind = Kind::Sprite;
    run.sprite = std::move(name);
    run.spriteIndex = index;
    return run;
}

const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};
// 0xDD is 221, so green is 221 / 255, about 0.867; the division avoids a decimal rounded by hand,
// which could miss an equality check.
const Color kDd{0, static_cast<float>(0xDD) / 255, 0, 1};

TEST(RichTextTest, PriceLineBecomesSpriteAndColouredRuns) {
    const auto runs = RichText::Parse("<sprite=\"Gold\" index=0> <color=red>1.2K/5K</color> ");
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0], SpriteRun("Gold"));
    EXPECT_EQ(runs[1], TextRun(" "));
    // The space after the closing tag is a run of its own, as it no longer has the red of the text
    // before it.
    EXPECT_EQ(runs[2], TextRun("1.2K/5K", kRed));
    EXPECT_EQ(runs[3], TextRun(" "));
    EXPECT_EQ(RichText::PlainText("<sprite=\"Gold\" index=0> <color=red>1.2K/5K</color> "), " 1.2K/5K ");
}

TEST(RichTextTest, ColoursNestAndAnUnclosedColourRunsToTheEnd) {
    const auto runs = RichText::Parse("a<color=#00DD00>b<color=green>c</color>d</color>e <color=#00DD00>(12");
    // A closing tag goes back to the enclosing colour, not to none: "d" is #00DD00 again once
    // green closes, and "e " has no colour once both are closed.
    const std::vector<RichTextRun> expected = {TextRun("a"),      TextRun("b", kDd), TextRun("c", kGreen),
                                               TextRun("d", kDd), TextRun("e "),     TextRun("(12", kDd)};
    EXPECT_EQ(runs, expected);
}

struct PlainCase {
    const char* text;
    const char* plain;
};

class RichTextPlain : public ::testing::TestWithParam<PlainCase> {};
TEST_P(RichTextPlain, MalformedMarkupStaysVisibleAndNeverBreaks) {
    EXPECT_EQ(RichText::PlainText(GetParam().text), GetParam().plain);
}
// A refused opening tag stays as text and opens nothing, so the </color> after "nocolour" counts
// as stray and vanishes. "#12345" is refused for its five digits. In "<<color=red>x" the first
// bracket is text and the second still starts a tag.
INSTANTIATE_TEST_SUITE_P(
    Texts, RichTextPlain,
    ::testing::Values(
        PlainCase{"", ""}, PlainCase{"plain", "plain"}, PlainCase{"+5 <sprite=\"Crystal\" index=0>", "+5 "},
        PlainCase{"<color=green>Sword</color>", "Sword"},
        PlainCase{"stray</color> close", "stray close"},              // dropped
        PlainCase{"<color=nocolour>x</color>", "<color=nocolour>x"},  // unknown colour shows
        PlainCase{"<color=#12345>x", "<color=#12345>x"},
        PlainCase{"<b>bold</b>", "<b>bold</b>"},  // not ours: shown
        PlainCase{"a < b > c", "a < b > c"}, PlainCase{"1 <2", "1 <2"}, PlainCase{"<<color=red>x", "<x"},
        PlainCase{"<sprite>", "<sprite>"}, PlainCase{"<sprite=\"\">", "<sprite=\"\">"},
        PlainCase{"<sprite=\"Gold index=0>", "<sprite=\"Gold index=0>"},
        PlainCase{"<sprite=\"Gold\" index=x>", "<sprite=\"Gold\" index=x>"}, PlainCase{"<color=red>", ""},
        PlainCase{"<>", "<>"}, PlainCase{"<", "<"}, PlainCase{">", ">"}));

TEST(RichTextTest, SpriteTagForms) {
    // A bare number is the index and leaves the name empty; an unquoted name ends at the space,
    // and an attribute not known, such as tint, is skipped without spoiling the tag.
    EXPECT_EQ(RichText::Parse("<sprite=3>"), std::vector<RichTextRun>{SpriteRun("", 3)});
    EXPECT_EQ(RichText::Parse("<sprite name=\"Wood\">"), std::vector<RichTextRun>{SpriteRun("Wood")});
    EXPECT_EQ(RichText::Parse("<sprite=Stone index=2>"), std::vector<RichTextRun>{SpriteRun("Stone", 2)});
    EXPECT_EQ(RichText::Parse("<sprite=\"Key\" index=0 tint=1>"), std::vector<RichTextRun>{SpriteRun("Key")});
}

struct ColorCase {
    const char* value;
    std::optional<Color> color;
};

class RichTextColors : public ::testing::TestWithParam<ColorCase> {};
TEST_P(RichTextColors, ParsesNamesAndHexForms) {
    const auto color = RichText::ParseColor(GetParam().value);
    // Must stay an ASSERT: it ends the test on a mismatch, so the reads below never reach into an
    // empty expected colour.
    ASSERT_EQ(color.has_value(), GetParam().color.has_value());
    if (!color) return;
    EXPECT_NEAR(color->r, GetParam().color->r, 1e-6f);
    EXPECT_NEAR(color->g, GetParam().color->g, 1e-6f);
    EXPECT_NEAR(color->b, GetParam().color->b, 1e-6f);
    EXPECT_NEAR(color->a, GetParam().color->a, 1e-6f);
}
// Short forms double each digit, so the last 8 of "#0F08" is 0x88, or 136 / 255. Alpha comes last
// and is 1 when left out; quotes around a name and a capital letter in it do no harm.
INSTANTIATE_TEST_SUITE_P(Values, RichTextColors,
                         ::testing::Values(ColorCase{"red", kRed}, ColorCase{"White", Color{1, 1, 1, 1}},
                                           ColorCase{"\"green\"", kGreen}, ColorCase{"#00DD00", kDd},
                                           ColorCase{"#ff000080",
                                                     Color{1, 0, 0, static_cast<float>(0x80) / 255}},
                                           ColorCase{"#F00", kRed},
                                           ColorCase{"#0F08", Color{0, 1, 0, static_cast<float>(0x88) / 255}},
                                           ColorCase{"#GG0000", std::nullopt}, ColorCase{"#", std::nullopt},
                                           ColorCase{"", std::nullopt}, ColorCase{"rouge", std::nullopt}));

}  // namespace
}  // namespace zorvic::platform
