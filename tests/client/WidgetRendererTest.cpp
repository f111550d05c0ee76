#include "client/WidgetRenderer.h"

#include <gtest/gtest.h>

#include "ClientTestSupport.h"

namespace zorvic::client {
namespace {

using platform::Canvas;

using test_support::kScreen;

std::unique_ptr<Canvas> WorldCanvas(const std::string& name, glm::vec3 at, int order = 0) {
    auto canvas = std::make_unique<Canvas>(name);
    canvas->rect.sizeDelta = {100, 20};
    canvas->sortingOrder = order;
    canvas->AnchorAt(at);
    return canvas;
}

std::vector<std::string> Roots(const std::vector<PlacedWidget>& placed) {
    std::vector<std::string> names;
    for (const auto& p : placed) {
        if (!p.widget->Parent()) names.push_back(p.widget->name);
    }
    return names;
}

TEST(WidgetRendererTest, WorldViewsBySortingOrderThenFarFirstThenScreens) {
    const CameraView camera = CameraView::LookingAt({0, 10, -10}, {0, 0, 0});
    auto nearBar = WorldCanvas("near bar", {0, 1, -4});
    auto farBar = WorldCanvas("far bar", {0, 1, 8});
    auto number = WorldCanvas("number", {0, 1, 9}, 10);  // far, but numbers go over bars
    auto behind = WorldCanvas("behind", {0, 12, -20});
    auto hud = std::make_unique<Canvas>("hud");
    hud->sortingOrder = 5;
    auto window = std::make_unique<Canvas>("window");
    window->sortingOrder = 1;
    auto hidden = std::make_unique<Canvas>("hidden");
    hidden->SetActive(false);
    // Equal sorting order and depth: the game's order holds.
    auto nearTwin = WorldCanvas("near twin", {0, 1, -4});
    auto popup = std::make_unique<Canvas>("popup");
    popup->sortingOrder = 1;
    std::vector<PlacedWidget> placed;
    WidgetRenderer renderer;
    const std::vector<Canvas*> canvases{hud.get(),    number.get(), nearBar.get(), behind.get(), window.get(),
                                        farBar.get(), hidden.get(), nearTwin.get(), popup.get()};
    const std::vector<std::string> expected{"far bar", "near bar", "near twin", "number", "window", "popup", "hud"};
    renderer.Place(canvases, camera, kScreen, placed);
    EXPECT_EQ(Roots(placed), expected);
    // Its lists are kept for the next frame; the result is the same.
    renderer.Place(canvases, camera, kScreen, placed);
    EXPECT_EQ(Roots(placed), expected);
}

struct ScreenBox {
    glm::vec2 min, max;
    bool Overlaps(const DrawContext::KeepClear& c) const {
        return min.x < c.max.x && max.x > c.min.x && min.y < c.max.y && max.y > c.min.y;
    }
};

// The screen box of every placement of the canvas named `name`.
ScreenBox BoxOf(const std::vector<PlacedWidget>& placed, const std::string& name) {
    ScreenBox box{glm::vec2(1e9f), glm::vec2(-1e9f)};
    for (const PlacedWidget& p : placed) {
        if (p.widget->name != name) continue;
        for (const glm::vec2 at : {p.Corner(p.min), p.Corner(p.max)}) {
            box.min = glm::min(box.min, at);
            box.max = glm::max(box.max, at);
        }
    }
    return box;
}

// A tall tree's bar that would land on the hero steps off its outline, by the
// shortest way that keeps it on the screen; floating numbers are left alone.
TEST(WidgetRendererTest, BarsStepOffTheHerosOutline) {
    const CameraView camera = CameraView::LookingAt({0, 12, -9}, {0, 1, 0});
    const auto hero = camera.WorldToScreen({0, 1, 0}, kScreen);
    ASSERT_TRUE(hero);
    const DrawContext::KeepClear keepClear{hero->pixel - glm::vec2(30, 60), hero->pixel + glm::vec2(30, 60)};
    // In front of the hero (nearer the camera) and high enough to land on it;
    // one behind it whose bar still falls on it on screen.
    auto covering = WorldCanvas("covering", {0, 3.2f, -1.2f});
    auto aside = WorldCanvas("aside", {6, 3.2f, -1.2f});
    auto behind = WorldCanvas("behind", {0, 0.2f, 1.0f});
    auto number = WorldCanvas("number", {0, 3.2f, -1.2f}, 10);
    const std::vector<Canvas*> all{covering.get(), aside.get(), behind.get(), number.get()};
    std::vector<PlacedWidget> free, kept;
    WidgetRenderer renderer;
    renderer.Place(all, camera, kScreen, free);
    ASSERT_TRUE(BoxOf(free, "covering").Overlaps(keepClear)) << "the tree's bar is on the hero on screen";
    ASSERT_TRUE(BoxOf(free, "behind").Overlaps(keepClear));
    renderer.Place(all, camera, kScreen, kept, keepClear);
    for (const char* name : {"covering", "behind"}) {
        const ScreenBox box = BoxOf(kept, name);
        EXPECT_FALSE(box.Overlaps(keepClear)) << name;
        // Moved, not shrunk.
        EXPECT_NEAR(box.max.x - box.min.x, BoxOf(free, name).max.x - BoxOf(free, name).min.x, 1e-3f) << name;
    }
    for (const char* name : {"aside", "number"}) {
        EXPECT_EQ(BoxOf(kept, name).min, BoxOf(free, name).min) << name;
    }
    EXPECT_TRUE(BoxOf(kept, "number").Overlaps(keepClear)) << "floating numbers stay on top where they are";
    for (const PlacedWidget& p : kept) EXPECT_FLOAT_EQ(p.alpha, 1.0f) << p.widget->name;
}

// Where the hero's outline takes the bar, by how the two overlap: the
// shortest way out, on the screen; no way out leaves it in place, faint.
TEST(WidgetRendererTest, ABarTakesTheShortestStepOffTheHero) {
    const CameraView camera = CameraView::LookingAt({0, 12, -9}, {0, 1, 0});
    auto bar = WorldCanvas("bar", {0, 1, 0});
    std::vector<PlacedWidget> placed;
    WidgetRenderer renderer;
    renderer.Place({bar.get()}, camera, kScreen, placed);
    const ScreenBox r = BoxOf(placed, "bar");
    const float gap = WidgetRenderer::kGap;
    struct Case {
        const char* what;
        DrawContext::KeepClear hero;
        glm::vec2 step;  // expected move of the bar
        float alpha;
    };
    const Case cases[] = {
        {"hero's head under the bar's bottom edge: up", {{r.min.x - 50, r.max.y - 5}, {r.max.x + 50, r.max.y + 100}},
         {0, -(5 + gap)}, 1.0f},
        {"hero's feet over the bar's top edge: down", {{r.min.x - 50, r.min.y - 100}, {r.max.x + 50, r.min.y + 5}},
         {0, 5 + gap}, 1.0f},
        {"hero just right of the middle: left", {{r.max.x - 3, r.min.y - 100}, {r.max.x + 40, r.max.y + 100}},
         {-(3 + gap), 0}, 1.0f},
        {"hero beside it: stays", {{r.max.x + 1, r.min.y}, {r.max.x + 40, r.max.y}}, {0, 0}, 1.0f},
        // Up is shortest but leaves the screen: down instead.
        {"no room above: down", {{r.min.x - 50, 10}, {r.max.x + 50, r.max.y + 30}},
         {0, r.max.y + 30 + gap - r.min.y}, 1.0f},
        {"hero fills the screen: faint in place", {{-10, -10}, {kScreen.x + 10, kScreen.y + 10}}, {0, 0},
         WidgetRenderer::kFaintAlpha},
    };
    for (const Case& c : cases) {
        renderer.Place({bar.get()}, camera, kScreen, placed, c.hero);
        const ScreenBox moved = BoxOf(placed, "bar");
        EXPECT_FLOAT_EQ(placed.front().alpha, c.alpha) << c.what;
        if (c.alpha < 1.0f) {
            EXPECT_EQ(moved.min, r.min) << c.what;
            continue;
        }
        EXPECT_FALSE(moved.Overlaps(c.hero)) << c.what;
        EXPECT_NEAR(moved.min.x - r.min.x, c.step.x, 1e-3f) << c.what;
        EXPECT_NEAR(moved.min.y - r.min.y, c.step.y, 1e-3f) << c.what;
    }
    renderer.Place({bar.get()}, camera, kScreen, placed);
    EXPECT_EQ(BoxOf(placed, "bar").min, r.min) << "no hero, nothing to keep clear";
}

// An icon over a building by the screen's top would sit under the wallet,
// drawn over it: it steps off the HUD's panels as off the hero.
TEST(WidgetRendererTest, WorldViewsStepOffTheHudPanels) {
    const CameraView camera = CameraView::LookingAt({0, 12, -9}, {0, 1, 0});
    auto icon = WorldCanvas("icon", {0, 1, 0});
    auto number = WorldCanvas("number", {0, 1, 0}, 10);
    std::vector<PlacedWidget> placed;
    WidgetRenderer renderer;
    renderer.Place({icon.get(), number.get()}, camera, kScreen, placed);
    const ScreenBox r = BoxOf(placed, "icon");
    const DrawContext::KeepClear wallet{{r.min.x - 300, 0}, {r.max.x + 300, r.max.y - 5}};
    const DrawContext::KeepClear aside{{r.max.x + 10, 0}, {r.max.x + 200, r.max.y + 50}};
    renderer.Place({icon.get(), number.get()}, camera, kScreen, placed, std::nullopt, {aside, wallet});
    const ScreenBox moved = BoxOf(placed, "icon");
    EXPECT_FALSE(moved.Overlaps(wallet));
    EXPECT_NEAR(moved.min.y - r.min.y, r.max.y - 5 + WidgetRenderer::kGap - r.min.y, 1e-3f) << "down, under it";
    EXPECT_NEAR(moved.min.x, r.min.x, 1e-3f);
    EXPECT_EQ(BoxOf(placed, "number").min, r.min) << "floating numbers stay where they are";
    for (const PlacedWidget& p : placed) EXPECT_FLOAT_EQ(p.alpha, 1.0f) << p.widget->name;
    // A panel over the whole screen leaves it where it was, not faint.
    renderer.Place({icon.get()}, camera, kScreen, placed, std::nullopt, {{{-10, -10}, kScreen + 10.0f}});
    EXPECT_EQ(BoxOf(placed, "icon").min, r.min);
    EXPECT_FLOAT_EQ(placed.front().alpha, 1.0f);
}

TEST(WidgetRendererTest, WorldViewsKeepTheirWorldSize) {
    const CameraView camera = CameraView::LookingAt({0, 0, -10}, {0, 0, 0});
    auto nearBar = WorldCanvas("near", {0, 0, 0});
    auto farBar = WorldCanvas("far", {0, 0, 10});
    std::vector<PlacedWidget> placed;
    WidgetRenderer().Place({nearBar.get(), farBar.get()}, camera, kScreen, placed);
    ASSERT_EQ(placed.size(), 2u);
    // Twice as far, half as large.
    EXPECT_NEAR(placed[0].pixelsPerUnit * 2.0f, placed[1].pixelsPerUnit, 1e-4f);
    EXPECT_NEAR(placed[1].pixelsPerUnit, WidgetRenderer::WorldPixelsPerUnit(*nearBar, camera, 10, kScreen.y),
                1e-4f);
}

}  // namespace
}  // namespace zorvic::client
