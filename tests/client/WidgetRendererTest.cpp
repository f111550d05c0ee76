#include "client/WidgetRenderer.h"

#include <gtest/gtest.h>

namespace zorvic::client {
namespace {

using platform::Canvas;

constexpr glm::vec2 kScreen(1280, 720);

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

// A tall tree's bar in front of the hero is drawn faint where it covers it;
// bars elsewhere and floating numbers keep their strength.
TEST(WidgetRendererTest, BarsInFrontOfTheHeroAreDrawnFaint) {
    const CameraView camera = CameraView::LookingAt({0, 12, -9}, {0, 1, 0});
    const auto hero = camera.WorldToScreen({0, 1, 0}, kScreen);
    ASSERT_TRUE(hero);
    const DrawContext::KeepClear keepClear{hero->pixel - glm::vec2(30, 60), hero->pixel + glm::vec2(30, 60),
                                           hero->depth};
    // In front of the hero (nearer the camera) and high enough to land on it.
    auto covering = WorldCanvas("covering", {0, 3.2f, -1.2f});
    auto aside = WorldCanvas("aside", {6, 3.2f, -1.2f});
    auto behind = WorldCanvas("behind", {0, 0.5f, 1.0f});
    auto number = WorldCanvas("number", {0, 3.2f, -1.2f}, 10);
    const auto over = camera.WorldToScreen({0, 3.2f, -1.2f}, kScreen);
    ASSERT_TRUE(over);
    ASSERT_LT(std::abs(over->pixel.y - hero->pixel.y), 60) << "the covering bar is on the hero on screen";
    std::vector<PlacedWidget> placed;
    WidgetRenderer renderer;
    renderer.Place({covering.get(), aside.get(), behind.get(), number.get()}, camera, kScreen, placed, keepClear);
    for (const PlacedWidget& p : placed) {
        const bool faint = p.widget->name == "covering";
        EXPECT_FLOAT_EQ(p.alpha, faint ? WidgetRenderer::kFaintAlpha : 1.0f) << p.widget->name;
    }
    renderer.Place({covering.get()}, camera, kScreen, placed);
    EXPECT_FLOAT_EQ(placed[0].alpha, 1.0f) << "no hero, nothing to keep clear";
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
