/*
 * Checks the rectangles, scale, opacity and greyed state that WidgetLayout works out for a widget
 * tree. The tests build a Canvas with its children, have PlaceScreen or PlaceWorld fill a list of
 * PlacedWidget, then look widgets up in that list by address and compare them with hand-computed
 * numbers. Layout coordinates run up from the bottom left, while the expected pixels run down from
 * the top left. Most expectations assume a 1280x720 screen, and a widget whose anchors and pivot
 * are not set is expected in its parent's centre.
 */
#include "client/WidgetLayout.h"

#include <gtest/gtest.h>

#include "ClientTestSupport.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace zorvic::client {
namespace {

using platform::Canvas;
using platform::Widget;

using test_support::kScreen;

// The reference resolution matches the screen, so the canvas scale is 1 and one layout unit is one
// pixel; the pixel values in the tests rely on this.
std::unique_ptr<Canvas> ScreenCanvas() {
    auto canvas = std::make_unique<Canvas>("Screen");
    canvas->referenceResolution = {1280, 720};
    return canvas;
}

// Matches by address, not by name, since rows and cells share names. The result points into the
// list and lasts only until the list is changed.
const PlacedWidget& Find(const std::vector<PlacedWidget>& placed, const Widget& widget) {
    for (const auto& p : placed) {
        if (p.widget == &widget) return p;
    }
    // ADD_FAILURE records the failure without ending the test, so a reference still has to be
    // returned.
    ADD_FAILURE() << "not placed: " << widget.name;
    return placed.front();
}

// The widget's rectangle on the screen, as (left, top) and (right, bottom).
std::pair<glm::vec2, glm::vec2> ScreenCorners(const PlacedWidget& p) {
    // Two opposite corners bound the widget only while it is unturned or turned by a multiple of
    // 90 degrees. Sorting them with min and max makes it irrelevant which one ends up higher on
    // the screen.
    const glm::vec2 a = p.Corner(p.min), b = p.Corner(p.max);
    return {glm::min(a, b), glm::max(a, b)};
}

struct AnchorCase {
    const char* name;
    // The cases fill this in the order lower anchor, upper anchor, pivot, offset from the anchors,
    // size delta.
    platform::RectLayout rect;
    glm::vec2 topLeft, bottomRight;  // on a 1280x720 screen
};

class AnchorTest : public ::testing::TestWithParam<AnchorCase> {};

TEST_P(AnchorTest, RectanglesFollowAnchorsPivotAndSize) {
    auto canvas = ScreenCanvas();
    Widget& widget = canvas->Add<Widget>("w");
    widget.rect = GetParam().rect;
    std::vector<PlacedWidget> placed;
    WidgetLayout::PlaceScreen(*canvas, kScreen, placed);
    const auto [topLeft, bottomRight] = ScreenCorners(Find(placed, widget));
    EXPECT_NEAR(topLeft.x, GetParam().topLeft.x, 1e-3f);
    EXPECT_NEAR(topLeft.y, GetParam().topLeft.y, 1e-3f);
    EXPECT_NEAR(bottomRight.x, GetParam().bottomRight.x, 1e-3f);
    EXPECT_NEAR(bottomRight.y, GetParam().bottomRight.y, 1e-3f);
}

// With equal anchors the size delta is the size itself: in the top right case the right edge is
// 1280 - 14 = 1266 and the left 1266 - 150 = 1116. With stretched anchors it is added to the
// anchored span: 1280 - 20 = 1260 wide, leaving 10 on either side. The bottom strip does both:
// full width, but 30 high, standing 10 above the bottom edge, so from 680 to 710.
INSTANTIATE_TEST_SUITE_P(
    Anchors, AnchorTest,
    ::testing::Values(
        AnchorCase{
            "centred", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}}, {590, 335}, {690, 385}},
        AnchorCase{
            "top right corner", {{1, 1}, {1, 1}, {1, 1}, {-14, -14}, {150, 40}}, {1116, 14}, {1266, 54}},
        AnchorCase{"stretched with inset",
                   {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}},
                   {10, 20},
                   {1270, 700}},
        AnchorCase{"bottom strip", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 30}}, {0, 680}, {1280, 710}}),
    [](const auto& info) {
        std::string name = info.param.name;
        // GoogleTest takes only letters, digits and underscores in a parameter name, so "top right
        // corner" becomes "top_right_corner". The cast is needed because isalnum is undefined for
        // negative char values.
        for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST(WidgetLayoutTest, ReferenceResolutionScalesTheCanvas) {
    Canvas portrait;
    portrait.referenceResolution = {1080, 1920};
    const float scale = WidgetLayout::ScreenScale(portrait, kScreen);
    EXPECT_GT(scale, 720.0f / 1920.0f);   // between fitting the height...
    EXPECT_LT(scale, 1280.0f / 1080.0f);  // ...and fitting the width
    Canvas same;
    same.referenceResolution = {1280, 720};
    EXPECT_FLOAT_EQ(WidgetLayout::ScreenScale(same, kScreen), 1.0f);
    // Twice the reference size in both directions has the same shape, so the scale is exactly 2
    // however width and height are weighed.
    EXPECT_FLOAT_EQ(WidgetLayout::ScreenScale(same, kScreen * 2.0f), 2.0f);
}

TEST(WidgetLayoutTest, ScaleTurnsChildrenAboutThePivot) {
    auto canvas = ScreenCanvas();
    Widget& panel = canvas->Add<Widget>("panel");
    panel.rect.sizeDelta = {200, 100};
    // The 200x100 panel grows to 400x200 about its centre at (640, 360), so it spans 440 to 840
    // across and 260 to 460 down.
    panel.scale = glm::vec3(2.0f);
    Widget& child = panel.Add<Widget>("child");
    child.rect.anchorMin = child.rect.anchorMax = {0, 0};
    child.rect.pivot = {0, 0};
    child.rect.sizeDelta = {10, 10};
    std::vector<PlacedWidget> placed;
    WidgetLayout::PlaceScreen(*canvas, kScreen, placed);
    const auto [panelTopLeft, panelBottomRight] = ScreenCorners(Find(placed, panel));
    EXPECT_NEAR(panelBottomRight.x - panelTopLeft.x, 400.0f, 1e-3f);
    EXPECT_NEAR(panelTopLeft.x, 440.0f, 1e-3f);  // still centred on its pivot
    const auto [childTopLeft, childBottomRight] = ScreenCorners(Find(placed, child));
    EXPECT_NEAR(childBottomRight.x - childTopLeft.x, 20.0f, 1e-3f);
    EXPECT_NEAR(childBottomRight.y, panelBottomRight.y, 1e-3f);  // bottom left corner of the panel
    // The canvas scale of 1 times the panel's 2: a child inherits its parent's scale.
    EXPECT_FLOAT_EQ(Find(placed, child).pixelsPerUnit, 2.0f);
}

TEST(WidgetLayoutTest, RotatedWidgetsAreHitInTheirOwnFrame) {
    auto canvas = ScreenCanvas();
    Widget& bar = canvas->Add<Widget>("bar");
    bar.rect.sizeDelta = {200, 20};
    bar.rotation = 90.0f;
    std::vector<PlacedWidget> placed;
    WidgetLayout::PlaceScreen(*canvas, kScreen, placed);
    const PlacedWidget& p = Find(placed, bar);
    // The bar reaches 100 pixels from its centre along its length but only 10 across, so a point
    // 90 away tells the two directions apart. Without the rotation both answers would be reversed.
    EXPECT_TRUE(p.Contains({640, 360 + 90}));   // along its length, now vertical
    EXPECT_FALSE(p.Contains({640 + 90, 360}));  // across it
}

TEST(WidgetLayoutTest, ChildLayoutsStackActiveChildren) {
    auto canvas = ScreenCanvas();
    Widget& column = canvas->Add<Widget>("column");
    column.rect.sizeDelta = {100, 300};
    column.layout.children = platform::ChildLayout::Vertical;
    column.layout.spacing = 10;
    column.layout.paddingTop = 5;
    std::vector<Widget*> rows;
    for (int i = 0; i < 3; ++i) {
        Widget& row = column.Add<Widget>("row");
        row.rect.sizeDelta = {80, 40};
        rows.push_back(&row);
    }
    // Hidden only after all three rows exist, so the third row has to close up over a sibling in
    // the middle.
    rows[1]->SetActive(false);
    Widget& free = column.Add<Widget>("free");
    free.layout.ignoreLayout = true;
    free.rect.sizeDelta = {10, 10};
    std::vector<PlacedWidget> placed;
    WidgetLayout::PlaceScreen(*canvas, kScreen, placed);
    // The column is 300 high and centred at 360, so its top is at 210; the first row starts at 215
    // and the third at 265.
    const float top = 360 - 150;
    EXPECT_NEAR(ScreenCorners(Find(placed, *rows[0])).first.y, top + 5, 1e-3f);
    EXPECT_NEAR(ScreenCorners(Find(placed, *rows[2])).first.y, top + 5 + 40 + 10,
                1e-3f);                                                  // the hidden row leaves no gap
    EXPECT_NEAR(ScreenCorners(Find(placed, *rows[0])).first.x, 600, 1e-3f);  // centred across the column
    // Half of its 10 units above the centre, 360 - 5, as if the column stacked nothing.
    EXPECT_NEAR(ScreenCorners(Find(placed, free)).first.y, 355, 1e-3f);      // placed by its anchors
    for (const auto& p : placed) EXPECT_NE(p.widget, rows[1]);
}

TEST(WidgetLayoutTest, GridWrapsCellsByWidth) {
    auto canvas = ScreenCanvas();
    Widget& grid = canvas->Add<Widget>("grid");
    grid.rect.sizeDelta = {230, 300};
    grid.layout.children = platform::ChildLayout::Grid;
    grid.layout.cellSize = {100, 50};
    // Two cells and one gap take 100 + 10 + 100 = 210 of the 230 units; a third would need 320, so
    // it starts a new row. The cell step is 110 across and 60 down.
    grid.layout.spacing = 10;
    std::vector<Widget*> cells;
    for (int i = 0; i < 3; ++i) cells.push_back(&grid.Add<Widget>("cell"));
    std::vector<PlacedWidget> placed;
    WidgetLayout::PlaceScreen(*canvas, kScreen, placed);
    const glm::vec2 first = ScreenCorners(Find(placed, *cells[0])).first;
    const glm::vec2 second = ScreenCorners(Find(placed, *cells[1])).first;
    const glm::vec2 third = ScreenCorners(Find(placed, *cells[2])).first;
    EXPECT_NEAR(second.x - first.x, 110, 1e-3f);
    EXPECT_NEAR(third.x, first.x, 1e-3f);  // two columns fit in 230
    EXPECT_NEAR(third.y - first.y, 60, 1e-3f);
}

TEST(WidgetLayoutTest, CanvasGroupsMultiplyOpacity) {
    auto canvas = ScreenCanvas();
    auto& outer = canvas->Add<platform::CanvasGroup>("outer");
    outer.alpha = 0.5f;
    auto& inner = outer.Add<platform::CanvasGroup>("inner");
    inner.alpha = 0.5f;
    auto& image = inner.Add<platform::Image>("image");
    auto& alone = outer.Add<platform::CanvasGroup>("alone");
    alone.ignoreParentGroups = true;
    auto& own = alone.Add<platform::Image>("own");
    std::vector<PlacedWidget> placed;
    WidgetLayout::PlaceScreen(*canvas, kScreen, placed);
    // 0.5 from the outer group times 0.5 from the inner one.
    EXPECT_FLOAT_EQ(Find(placed, image).alpha, 0.25f);
    // The group that ignores its parents cuts off the outer 0.5 for everything it holds, leaving
    // its own alpha.
    EXPECT_FLOAT_EQ(Find(placed, own).alpha, 1.0f);
}

// A row's upgrade button paints its own coloured back and label: they must
// show that the button cannot be pressed, and nothing outside it greys.
TEST(WidgetLayoutTest, WhatAButtonThatCannotBePressedHoldsIsGreyed) {
    auto canvas = ScreenCanvas();
    auto& button = canvas->Add<platform::Button>("button");
    auto& back = button.Add<platform::Image>("back");
    auto& label = back.Add<platform::Text>("label");
    auto& beside = canvas->Add<platform::Image>("beside");
    std::vector<PlacedWidget> placed;
    WidgetLayout::PlaceScreen(*canvas, kScreen, placed);
    EXPECT_FALSE(Find(placed, back).greyed);
    EXPECT_FALSE(Find(placed, label).greyed);
    button.interactable = false;
    // Find returns the first match, so an entry left from the first pass could hide the new state.
    placed.clear();
    WidgetLayout::PlaceScreen(*canvas, kScreen, placed);
    // The flag marks what the button holds, at any depth as the label shows, and not the button
    // itself.
    EXPECT_FALSE(Find(placed, button).greyed);
    EXPECT_TRUE(Find(placed, back).greyed);
    EXPECT_TRUE(Find(placed, label).greyed);
    EXPECT_FALSE(Find(placed, beside).greyed);
}

TEST(WidgetLayoutTest, WorldCanvasSitsOnItsAnchor) {
    Canvas canvas;
    canvas.renderMode = platform::RenderMode::World;
    canvas.rect.sizeDelta = {100, 20};
    canvas.rect.pivot = {0.5f, 0.0f};
    std::vector<PlacedWidget> placed;
    // At 0.5 pixels per unit the 100x20 canvas covers 50x10 pixels. Its pivot, the middle of the
    // bottom edge, lands on (300, 200), giving 275 to 325 across and 190 to 200 down.
    WidgetLayout::PlaceWorld(canvas, {300, 200}, 0.5f, placed);
    const auto [topLeft, bottomRight] = ScreenCorners(Find(placed, canvas));
    EXPECT_NEAR(topLeft.x, 275, 1e-3f);
    EXPECT_NEAR(bottomRight.y, 200, 1e-3f);  // it stands on the anchor
    EXPECT_NEAR(topLeft.y, 190, 1e-3f);
    EXPECT_TRUE(placed.front().world);
}

}  // namespace
}  // namespace zorvic::client
