/*
 * Checks how pointer and key input reaches the interface. A test builds widgets on a canvas, has
 * WidgetLayout place them and gives the placements to WidgetInput, then presses, moves and
 * releases pointers at screen positions. PointerDown tells whether the interface took the press or
 * the world should have it. Placements are a snapshot, but a widget's state is looked up at the
 * time of the press.
 */
#include "client/WidgetInput.h"

#include <gtest/gtest.h>

#include "ClientTestSupport.h"
#include "core/SoundQueue.h"
#include "platform/base/Service.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Toggle.h"

namespace zorvic::client {
namespace {

using platform::Canvas;

using test_support::kScreen;
constexpr glm::vec2 kCentre(640, 360);

template <class T>
T& Centred(platform::Widget& parent, glm::vec2 size) {
    // Just the size is set; with the default anchors and no offset the widget sits in the middle
    // of its parent, where kCentre points.
    T& widget = parent.Add<T>();
    widget.rect.sizeDelta = size;
    return widget;
}

class WidgetInputTest : public ::testing::Test {
protected:
    WidgetInputTest() { canvas.referenceResolution = {1280, 720}; }

    // Has to run after the widgets are added, since a widget without a placement cannot be hit.
    // Changes to a flag or a colour need no new call.
    void Place() {
        std::vector<PlacedWidget> placed;
        WidgetLayout::PlaceScreen(canvas, kScreen, placed);
        input.SetPlacements(std::move(placed));
    }
    // A full press and release by pointer 1 at one spot; the result is that of the press.
    bool Tap(glm::vec2 at) {
        const bool caught = input.PointerDown(1, at);
        input.PointerUp(1, at);
        return caught;
    }

    Canvas canvas;
    WidgetInput input;
};

TEST_F(WidgetInputTest, ReleasingOnAButtonClicksIt) {
    auto& button = Centred<platform::Button>(canvas, {100, 40});
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });
    Place();
    EXPECT_TRUE(Tap(kCentre));
    EXPECT_EQ(clicks, 1);
    // Pressed on it, released elsewhere: no click.
    EXPECT_TRUE(input.PointerDown(1, kCentre));
    // The button reaches 50 to either side of the centre, so 300 away is clearly off it.
    input.PointerUp(1, kCentre + glm::vec2(300, 0));
    EXPECT_EQ(clicks, 1);
    // Outside: the world gets the press.
    EXPECT_FALSE(Tap(kCentre + glm::vec2(300, 0)));
}

TEST_F(WidgetInputTest, AClickThatLandsQueuesTheButtonSound) {
    core::SoundQueue sounds;
    platform::Service<core::SoundQueue>::Set(&sounds);
    auto& button = Centred<platform::Button>(canvas, {100, 40});
    Place();
    button.interactable = false;
    Tap(kCentre);
    // An unusable button takes the press but must not sound as if it had worked.
    EXPECT_EQ(sounds.Count(), 0u);
    button.interactable = true;
    Tap(kCentre);
    EXPECT_TRUE(sounds.Holds(core::Sound::Button));
    // The queue is a local object, so the registry must let go of it before the test ends.
    platform::Service<core::SoundQueue>::Unset(&sounds);
}

TEST_F(WidgetInputTest, UnusableButtonsStillCatchThePressButDoNothing) {
    auto& group = canvas.Add<platform::CanvasGroup>();
    // Anchors at opposite corners with no extra size stretch the group over the whole canvas, so
    // the button inside is still centred.
    group.rect.anchorMin = {0, 0};
    group.rect.anchorMax = {1, 1};
    group.rect.sizeDelta = {0, 0};
    auto& button = Centred<platform::Button>(group, {100, 40});
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });
    button.interactable = false;
    Place();
    EXPECT_TRUE(Tap(kCentre));
    EXPECT_EQ(clicks, 0);
    // A closed window (group not taking input) lets presses through to the world.
    button.interactable = true;
    // The group is closed after placing, and the placements still list its button, so the state
    // has to be checked when the press arrives.
    platform::SetActive(group, false);
    EXPECT_FALSE(Tap(kCentre));
    EXPECT_EQ(clicks, 0);
}

TEST_F(WidgetInputTest, TopmostWidgetWins) {
    auto& below = Centred<platform::Button>(canvas, {200, 200});
    auto& above = Centred<platform::Button>(canvas, {50, 50});
    int belowClicks = 0, aboveClicks = 0;
    below.onClick.Add([&] { ++belowClicks; });
    above.onClick.Add([&] { ++aboveClicks; });
    Place();
    Tap(kCentre);
    // 80 from the centre is inside the lower button, which reaches 100, but outside the upper one,
    // which reaches 25. The widget added later lies on top.
    Tap(kCentre + glm::vec2(80, 0));
    EXPECT_EQ(aboveClicks, 1);
    EXPECT_EQ(belowClicks, 1);
}

TEST_F(WidgetInputTest, PicturesOnScreenCatchPressesTransparentOnesDoNot) {
    auto& panel = Centred<platform::Image>(canvas, {200, 200});
    Place();
    EXPECT_TRUE(Tap(kCentre));
    // The panel stays placed; its alpha of 0 alone lets the press through.
    panel.color.a = 0.0f;
    EXPECT_FALSE(Tap(kCentre));
}

TEST_F(WidgetInputTest, WorldViewsLetPressesThroughExceptOnControls) {
    Canvas world;
    world.renderMode = platform::RenderMode::World;
    world.rect.sizeDelta = {100, 100};
    auto& image = world.Add<platform::Image>();
    image.rect.sizeDelta = {100, 100};
    std::vector<PlacedWidget> placed;
    WidgetLayout::PlaceWorld(world, kCentre, 1.0f, placed);
    input.SetPlacements(placed);
    // The same kind of picture would catch the press on a screen canvas; in a world view it must
    // not block the game behind it.
    EXPECT_FALSE(Tap(kCentre));
    auto& button = world.Add<platform::Button>();
    button.rect.sizeDelta = {50, 50};
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });
    // The button was added after the first placing, so the placements are worked out again.
    placed.clear();
    WidgetLayout::PlaceWorld(world, kCentre, 1.0f, placed);
    input.SetPlacements(placed);
    EXPECT_TRUE(Tap(kCentre));
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetInputTest, TogglesFlipAndSlidersFollowTheDrag) {
    auto& toggle = Centred<platform::Toggle>(canvas, {40, 40});
    toggle.rect.anchoredPosition = {-300, 0};
    auto& slider = Centred<platform::Slider>(canvas, {200, 20});
    slider.SetRange(0, 10);
    Place();
    Tap(kCentre - glm::vec2(300, 0));
    EXPECT_TRUE(toggle.IsOn());
    input.PointerDown(1, kCentre);
    // The press itself already sets the value. The bar runs from 540 to 740, so its middle gives 5
    // and x = 690 gives 150/200 of the range, or 7.5.
    EXPECT_FLOAT_EQ(slider.Value(), 5.0f);
    input.PointerMove(1, kCentre + glm::vec2(50, 40));  // off the bar, still held
    EXPECT_FLOAT_EQ(slider.Value(), 7.5f);
    // Beyond the end of the bar the value stops at the top of the range.
    input.PointerMove(1, kCentre + glm::vec2(500, 0));
    EXPECT_FLOAT_EQ(slider.Value(), 10.0f);
    input.PointerUp(1, kCentre);
    input.PointerMove(1, kCentre - glm::vec2(100, 0));  // released: no more dragging
    EXPECT_FLOAT_EQ(slider.Value(), 10.0f);
}

TEST_F(WidgetInputTest, InputFieldTakesTypingWhileFocused) {
    auto& field = Centred<platform::InputField>(canvas, {300, 40});
    std::string ended;
    field.onEndEdit.Add([&](const std::string& text) { ended = text; });
    Place();
    input.Type("x");  // not focused yet
    EXPECT_EQ(field.GetText(), "");
    Tap(kCentre);
    EXPECT_TRUE(input.Typing());
    input.Type("Ada");
    input.Backspace();
    EXPECT_EQ(field.GetText(), "Ad");
    // The field reaches 20 below the centre, so this press lands outside it, ends the edit and
    // reports the final text.
    Tap(kCentre + glm::vec2(0, 200));  // elsewhere: the edit ends
    EXPECT_FALSE(input.Typing());
    EXPECT_EQ(ended, "Ad");
}

TEST_F(WidgetInputTest, DestroyedWidgetsAreNeverTouched) {
    auto& button = Centred<platform::Button>(canvas, {100, 40});
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });
    Place();
    EXPECT_TRUE(input.PointerDown(1, kCentre));
    // The placements are not renewed after this, so both the held press and the next tap meet a
    // widget that no longer exists.
    canvas.Remove(button);  // the window rebuilt its list between frames
    input.PointerUp(1, kCentre);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(Tap(kCentre));
}

TEST_F(WidgetInputTest, AControlGoneWhileHeldIsNoLongerPressed) {
    auto& button = Centred<platform::Button>(canvas, {100, 40});
    Place();
    EXPECT_TRUE(input.PointerDown(1, kCentre));
    EXPECT_EQ(input.Pressed(), &button);
    canvas.Remove(button);
    // The move is what makes the input notice that the held button is gone; without that check
    // Pressed would return a pointer to a destroyed widget.
    input.PointerMove(1, kCentre + glm::vec2(5, 0));  // still held, over where it was
    EXPECT_EQ(input.Pressed(), nullptr);
    input.PointerUp(1, kCentre);
    EXPECT_EQ(input.Pressed(), nullptr);
}

TEST_F(WidgetInputTest, FocusLostEndsTheHeldPressWithoutAClick) {
    auto& button = Centred<platform::Button>(canvas, {100, 40});
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });
    Place();
    EXPECT_TRUE(input.PointerDown(1, kCentre));
    input.Release();  // the finger's release never comes
    EXPECT_EQ(input.Pressed(), nullptr);
    // A late release of the same pointer must not click, as its press was already given up.
    input.PointerUp(1, kCentre);
    EXPECT_EQ(clicks, 0);
    // Another finger can use the interface again.
    EXPECT_TRUE(input.PointerDown(2, kCentre));
    input.PointerUp(2, kCentre);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetInputTest, OnePointerAtATime) {
    auto& button = Centred<platform::Button>(canvas, {100, 40});
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });
    Place();
    EXPECT_TRUE(input.PointerDown(1, kCentre));
    // While pointer 1 holds the button, a second press is refused, and the release of pointer 2
    // does not end the first press.
    EXPECT_FALSE(input.PointerDown(2, kCentre));
    input.PointerUp(2, kCentre);
    EXPECT_EQ(clicks, 0);
    input.PointerUp(1, kCentre);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace zorvic::client
