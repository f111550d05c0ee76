/*
 * Builds widget trees from the top down: a canvas first, then children placed by anchors, offset
 * and size, styled on the way. Each builder returns a struct holding the canvas in a unique_ptr
 * beside plain pointers to widgets whose state changes later. Moving the struct leaves the canvas
 * where it is on the heap, so those pointers keep their targets, but they must not be used once
 * the canvas is destroyed. World canvases come from WorldCanvas; the screen ones set a 1280 by 720
 * reference resolution.
 */
#include "DemoViews.h"

#include "platform/Button.h"

namespace zorvic::client::demo {

namespace {

using platform::Canvas;
using platform::Color;
using platform::Image;
using platform::Text;
using platform::Vector2;
using platform::Widget;

// Anchors are fractions of the parent, and size is added to the span between them. With equal
// anchors it is the full size; with anchors 0 and 1 it is a difference from the parent, so -44
// leaves 146 of a width of 190.
template <class T>
T& Child(Widget& parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax, Vector2 position,
         Vector2 size, Vector2 pivot = {0.5f, 0.5f}) {
    T& child = parent.Add<T>(name);
    child.rect.anchorMin = anchorMin;
    child.rect.anchorMax = anchorMax;
    child.rect.anchoredPosition = position;
    child.rect.sizeDelta = size;
    child.rect.pivot = pivot;
    return child;
}

// The inset is taken from both sides, hence the doubling: 3 in a 150 by 20 parent gives 144 by 14.
template <class T>
T& Stretch(Widget& parent, const std::string& name, Vector2 inset = {0, 0}) {
    return Child<T>(parent, name, {0, 0}, {1, 1}, {0, 0}, {-inset.x * 2, -inset.y * 2});
}

// Sets no fill amount, so whoever holds the image has to set it.
Image& Fill(Widget& parent, const std::string& name, Color color, Vector2 inset) {
    Image& image = Stretch<Image>(parent, name, inset);
    image.color = color;
    image.type = platform::ImageType::Filled;
    image.fillMethod = platform::FillMethod::Horizontal;
    return image;
}

std::unique_ptr<Canvas> WorldCanvas(const std::string& name, Vector2 size) {
    auto canvas = std::make_unique<Canvas>(name);
    canvas->renderMode = platform::RenderMode::World;
    // At this scale a canvas of 150 by 70 measures 1.5 by 0.7 in the world.
    canvas->worldScale = 0.01f;
    canvas->rect.sizeDelta = size;
    return canvas;
}

}  // namespace

HealthBar MakeHealthBar(const std::string& lootText) {
    HealthBar bar;
    bar.canvas = WorldCanvas("HPBar", {150, 70});
    Widget& frame = Child<Image>(*bar.canvas, "Back", {0.5f, 0}, {0.5f, 0}, {0, 10}, {150, 20});
    static_cast<Image&>(frame).color = {0.05f, 0.05f, 0.06f, 0.9f};
    bar.trailing = &Fill(frame, "Trailing", {1.0f, 0.93f, 0.75f, 1}, {3, 3});
    bar.main = &Fill(frame, "Main", {0.35f, 0.85f, 0.3f, 1}, {3, 3});
    bar.loot = &Child<Text>(*bar.canvas, "Loot", {0, 1}, {1, 1}, {0, -20}, {0, 36});
    bar.loot->fontSize = 26;
    bar.loot->SetText(lootText);
    return bar;
}

FloatingNumber MakeFloatingNumber() {
    FloatingNumber number;
    number.canvas = WorldCanvas("FloatingNumber", {300, 80});
    number.text = &Stretch<Text>(*number.canvas, "Text");
    number.text->fontSize = 2.8f * 22.0f;
    return number;
}

RefreshSign MakeRefreshSign() {
    RefreshSign sign;
    sign.canvas = WorldCanvas("RefreshSign", {190, 44});
    Image& back = Stretch<Image>(*sign.canvas, "Back");
    back.sprite = "Panel";
    back.color = {0.1f, 0.12f, 0.16f, 0.85f};
    Image& clock = Child<Image>(back, "Clock", {0, 0.5f}, {0, 0.5f}, {24, 0}, {34, 34});
    clock.sprite = "Clock";
    // Spans 42 to 188 of the sign's 190, just right of the clock, which ends at 41.
    sign.text = &Child<Text>(back, "Time", {0, 0}, {1, 1}, {20, 0}, {-44, 0});
    sign.text->fontSize = 26;
    sign.text->color = {1.0f, 0.9f, 0.55f, 1};
    return sign;
}

Hud MakeHud(const std::vector<std::string>& resources) {
    Hud hud;
    hud.canvas = std::make_unique<Canvas>("HUD");
    hud.canvas->referenceResolution = {1280, 720};
    // A row takes 33 plus a spacing of 5, hence 38 each; three resources give 114, of which 109
    // are used. The pivot matches the top right anchor, so a longer list grows downwards from that
    // corner. With no resources the height is 0 and amounts stays empty.
    Widget& wallet = Child<Widget>(*hud.canvas, "Wallet", {1, 1}, {1, 1}, {-14, -14},
                                   {150, 38.0f * static_cast<float>(resources.size())}, {1, 1});
    wallet.layout.children = platform::ChildLayout::Vertical;
    wallet.layout.spacing = 5;
    for (const std::string& resource : resources) {
        // The vertical layout places the rows, so only their size is set here.
        Image& row = wallet.Add<Image>("ResourceView " + resource);
        row.rect.sizeDelta = {150, 33};
        row.sprite = "Panel";
        row.color = {0.08f, 0.09f, 0.12f, 0.75f};
        Image& icon = Child<Image>(row, "Icon", {0, 0.5f}, {0, 0.5f}, {18, 0}, {29, 29});
        icon.sprite = resource;
        Text& amount = Child<Text>(row, "Amount", {0, 0}, {1, 1}, {10, 0}, {-40, 0});
        amount.alignment = platform::TextAlign::Right;
        amount.fontSize = 19;
        // Pushed in the order of resources, so amounts[i] belongs to resources[i]; a repeated name
        // gets a second row.
        hud.amounts.push_back(&amount);
    }

    Image& panel = Child<Image>(*hud.canvas, "Hero", {0, 1}, {0, 1}, {14, -14}, {290, 92}, {0, 1});
    panel.sprite = "Panel";
    panel.color = {0.08f, 0.09f, 0.12f, 0.75f};
    Image& star = Child<Image>(panel, "LevelIcon", {0, 1}, {0, 1}, {30, -28}, {40, 40});
    star.sprite = "Level";
    hud.level = &Child<Text>(star, "Level", {0, 0}, {1, 1}, {0, -1}, {0, 0});
    hud.level->fontSize = 18;
    hud.level->color = {0.25f, 0.15f, 0.02f, 1};
    // Both bars stretch with the panel: 290 less 78 is 212, and the shift of 29 makes that run
    // from 68 to 280, clear of the icons on the left and 10 short of the right edge.
    Image& expBack = Child<Image>(panel, "ExpBack", {0, 1}, {1, 1}, {29, -29}, {-78, 18});
    expBack.color = {0.02f, 0.02f, 0.03f, 0.9f};
    hud.experienceFill = &Fill(expBack, "ExpFill", {0.36f, 0.62f, 1.0f, 1}, {0, 0});
    hud.experience = &Stretch<Text>(expBack, "Exp");
    hud.experience->fontSize = 15;
    Image& heart = Child<Image>(panel, "Heart", {0, 1}, {0, 1}, {30, -69}, {30, 30});
    heart.sprite = "Heart";
    Image& healthBack = Child<Image>(panel, "HealthBack", {0, 1}, {1, 1}, {29, -69}, {-78, 20});
    healthBack.color = {0.02f, 0.02f, 0.03f, 0.9f};
    hud.health = &Fill(healthBack, "HealthFill", {0.9f, 0.22f, 0.22f, 1}, {0, 0});
    hud.healthText = &Stretch<Text>(healthBack, "HealthText");
    hud.healthText->fontSize = 15;
    return hud;
}

LoadingWindow MakeLoadingWindow() {
    LoadingWindow window;
    window.canvas = std::make_unique<Canvas>("Loading");
    window.canvas->referenceResolution = {1280, 720};
    window.canvas->sortingOrder = 100;
    Image& back = Stretch<Image>(*window.canvas, "Back");
    back.color = {0.07f, 0.14f, 0.11f, 1};
    Text& title = Child<Text>(back, "Title", {0.5f, 0.6f}, {0.5f, 0.6f}, {0, 0}, {600, 80});
    title.fontSize = 56;
    title.color = {0.95f, 0.85f, 0.45f, 1};
    title.SetText("ZORVIC");
    Image& bar = Child<Image>(back, "Bar", {0.5f, 0.38f}, {0.5f, 0.38f}, {0, 0}, {560, 22});
    bar.color = {0, 0, 0, 0.6f};
    window.fill = &Fill(bar, "Fill", {0.45f, 0.8f, 0.35f, 1}, {2, 2});
    window.label = &Child<Text>(back, "Label", {0.5f, 0.38f}, {0.5f, 0.38f}, {0, -30}, {200, 30});
    window.label->fontSize = 18;
    return window;
}

NoticeWindow MakeNoticeWindow(const std::string& message) {
    NoticeWindow window;
    window.canvas = std::make_unique<Canvas>("Notice");
    window.canvas->referenceResolution = {1280, 720};
    window.canvas->sortingOrder = 10;
    window.group = &Stretch<platform::CanvasGroup>(*window.canvas, "Group");
    Image& panel = Child<Image>(*window.group, "Panel", {0.5f, 0}, {0.5f, 0}, {0, 70}, {360, 90});
    panel.sprite = "Panel";
    panel.color = {0.13f, 0.15f, 0.2f, 0.95f};
    window.panel = &panel;
    Text& text = Child<Text>(panel, "Text", {0, 0}, {1, 1}, {-50, 0}, {-120, -10});
    text.fontSize = 17;
    text.SetText(message);
    auto& button = Child<platform::Button>(panel, "Button", {1, 0.5f}, {1, 0.5f}, {-55, 0}, {90, 44});
    Text& label = Stretch<Text>(button, "Label");
    label.fontSize = 18;
    label.color = {0.2f, 0.1f, 0.0f, 1};
    label.SetText("OK");
    // Copies the shared pointer instead of referring to the local window, which ends with this
    // function; the handler and the returned struct then share one counter.
    button.onClick.Add([clicks = window.clicks] { ++*clicks; });
    return window;
}

}  // namespace zorvic::client::demo
