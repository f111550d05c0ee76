/*
 * Drives the window system through request components, as buttons do, and checks which windows end
 * up open. A test adds windows, starts the system, posts requests and runs a frame; the system
 * then calls Open or Close on the window and updates its opened marker. Counting windows record
 * those calls, so a needless close or a second open is noticed even when the end state looks
 * right. Other tests call a window directly to check its fade, spring and raycaster, or ask the
 * system for the window on top.
 */
#include "ui/WindowSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "UiTestSupport.h"
#include "core/SoundQueue.h"
#include "platform/frame/GameLoop.h"
#include "platform/widgets/Button.h"
#include "ui/AWindow.h"
#include "ui/OpenWindowComponent.h"
#include "ui/OpenedMarker.h"
#include "ui/WindowButtonProvider.h"
#include "ui/WindowComponent.h"
#include "ui/WindowProvider.h"

namespace zorvic::ui {
namespace {

using platform::Entity;
using platform::Vector3;

// Counts the calls and passes them on to the base class, so flags and animations still behave as
// in a real window.
class CountingWindow : public AWindow {
public:
    int opens = 0;
    int closes = 0;
    void Open() override {
        ++opens;
        AWindow::Open();
    }
    void Close() override {
        ++closes;
        AWindow::Close();
    }
    void RefreshView() override {}
};

class WindowSystemTest : public testing::UiTest {
protected:
    // Puts the system in the list that Frame updates, so a request posted by a test is served by
    // the next Frame.
    WindowSystemTest() { systems.push_back(&system); }

    // Builds a closed window of the given type. The panel and the type are set while the object is
    // pending, so completion sees a fully wired window. The scene keeps the object; the returned
    // reference and the map entry merely point to it.
    CountingWindow& AddWindow(WindowType type) {
        auto canvas = std::make_unique<platform::Canvas>("Canvas");
        auto& panel = canvas->Add<platform::CanvasGroup>("Panel");
        platform::SetActive(panel, false);
        platform::SceneObject& object =
            PendingWithCanvas(std::string(WindowTypeName(type)), std::move(canvas));
        auto& window = object.AddBehaviour<CountingWindow>();
        window.canvasGroup = &panel;
        object.AddBehaviour<WindowProvider>().value.type = type;
        scene.CompleteCreation(object);
        windows[type] = &window;
        return window;
    }

    void Start() { system.Start(world); }

    // Uses a new entity for each request, so several can wait for the same frame.
    void Request(WindowType type, WindowButtonType buttonType, WindowMode mode) {
        world.Set<OpenWindowComponent>(world.NewEntity(), OpenWindowComponent{type, buttonType, mode});
    }

    // Asks for the marker and not the panel's alpha, so a window counts as open while its fade is
    // still running.
    bool IsOpen(WindowType type) { return world.Has<OpenedMarker>(system.WindowOf(type)); }

    WindowSystem system;
    std::map<WindowType, CountingWindow*> windows;
};

TEST_F(WindowSystemTest, AdditiveRequestsStackAndASingleOneClearsThem) {
    AddWindow(WindowType::Inventory);
    AddWindow(WindowType::Stats);
    AddWindow(WindowType::Base);
    Start();

    Request(WindowType::Inventory, WindowButtonType::Open, WindowMode::Additive);
    Request(WindowType::Stats, WindowButtonType::Open, WindowMode::Additive);
    Frame();
    EXPECT_TRUE(IsOpen(WindowType::Inventory));
    EXPECT_TRUE(IsOpen(WindowType::Stats));
    EXPECT_FALSE(IsOpen(WindowType::Base));

    // Two windows are open here, and the one Single request must close each of them once. Base was
    // not open, so it gets no close of its own.
    Request(WindowType::Base, WindowButtonType::Open, WindowMode::Single);
    Frame();
    EXPECT_FALSE(IsOpen(WindowType::Inventory));
    EXPECT_FALSE(IsOpen(WindowType::Stats));
    EXPECT_TRUE(IsOpen(WindowType::Base));
    EXPECT_EQ(windows[WindowType::Inventory]->closes, 1);
    EXPECT_EQ(windows[WindowType::Stats]->closes, 1);
    EXPECT_EQ(windows[WindowType::Base]->closes, 0);
}

TEST_F(WindowSystemTest, RequestsAreServedInOrderAndConsumed) {
    AddWindow(WindowType::Inventory);
    AddWindow(WindowType::Stats);
    Start();
    // A later Single request closes what an earlier one in the same frame opened.
    Request(WindowType::Inventory, WindowButtonType::Open, WindowMode::Additive);
    // Inventory is opened and closed within this one frame, which its counters show as 1 and 1.
    // Had the requests been merged or reordered, Inventory would have stayed unopened or ended up
    // open.
    Request(WindowType::Stats, WindowButtonType::Open, WindowMode::Single);
    Frame();
    EXPECT_FALSE(IsOpen(WindowType::Inventory));
    EXPECT_TRUE(IsOpen(WindowType::Stats));
    EXPECT_EQ(windows[WindowType::Inventory]->opens, 1);
    EXPECT_EQ(windows[WindowType::Inventory]->closes, 1);
    EXPECT_TRUE(world.GetFilter<platform::With<OpenWindowComponent>>().IsEmpty());
    EXPECT_EQ(world.EntityCount(), 2u);  // the windows; the request entities are gone

    Frame();  // nothing left to serve
    EXPECT_EQ(windows[WindowType::Stats]->opens, 1);
}

TEST_F(WindowSystemTest, SingleRequestForAnOpenWindowReopensIt) {
    CountingWindow& window = AddWindow(WindowType::Smith);
    Start();
    Request(WindowType::Smith, WindowButtonType::Open, WindowMode::Single);
    Frame();
    // The sweep of a Single request takes in the requested window too. Smith is closed and then
    // opened again, so opens goes from 1 to 2 and closes from 0 to 1.
    Request(WindowType::Smith, WindowButtonType::Open, WindowMode::Single);
    Frame();
    EXPECT_EQ(window.opens, 2);
    EXPECT_EQ(window.closes, 1);
    EXPECT_TRUE(IsOpen(WindowType::Smith));
}

TEST_F(WindowSystemTest, ClosingAWindowThatIsNotOpenAnimatesButKeepsMarkers) {
    AddWindow(WindowType::Inventory);
    CountingWindow& closed = AddWindow(WindowType::Stats);
    Start();
    Request(WindowType::Inventory, WindowButtonType::Open, WindowMode::Additive);
    Frame();

    // Stats was never opened, yet Close is still called on it and starts its animation. The Single
    // mode has no effect on the other windows when the request is a Close.
    Request(WindowType::Stats, WindowButtonType::Close, WindowMode::Single);
    Frame();
    EXPECT_EQ(closed.closes, 1);
    EXPECT_TRUE(closed.scaleAnimation.IsActive());
    EXPECT_TRUE(IsOpen(WindowType::Inventory));  // a Close request closes nothing else
    EXPECT_FALSE(IsOpen(WindowType::Stats));
    EXPECT_EQ(windows[WindowType::Inventory]->closes, 0);

    // Long enough for the closing animation to end; finalSize is the size of a closed window.
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(closed.rectTransform->scale.x, closed.finalSize);
    EXPECT_FLOAT_EQ(closed.canvasGroup->alpha, 0.0f);
}

TEST_F(WindowSystemTest, ToggleButtonOpensThenCloses) {
    CountingWindow& window = AddWindow(WindowType::Deck);
    auto canvas = std::make_unique<platform::Canvas>("Hud");
    auto& button = canvas->Add<platform::Button>("DeckButton");
    platform::SceneObject& object = PendingWithCanvas("DeckButton", std::move(canvas));
    auto& provider = object.AddBehaviour<WindowButtonProvider>();
    // A button of type Both picks the direction from the window's state: the first click opens
    // Deck, the second closes it.
    provider.value =
        WindowButtonComponent{&button, WindowButtonType::Both, WindowMode::Single, WindowType::Deck};
    scene.CompleteCreation(object);
    Start();

    ASSERT_TRUE(button.Click());
    // The request sits on the button's own entity until the system serves it.
    EXPECT_TRUE(world.Has<OpenWindowComponent>(provider.GetEntity()));
    Frame();
    EXPECT_TRUE(IsOpen(WindowType::Deck));
    // Serving takes off the component but must leave this entity alive, because the button posts
    // its next request there.
    EXPECT_FALSE(world.Has<OpenWindowComponent>(provider.GetEntity()));
    EXPECT_TRUE(world.IsAlive(provider.GetEntity()));  // the button keeps its entity

    button.Click();
    Frame();
    EXPECT_FALSE(IsOpen(WindowType::Deck));
    EXPECT_EQ(window.opens, 1);
    EXPECT_EQ(window.closes, 1);
}

TEST_F(WindowSystemTest, DestroyedButtonObjectStopsPosting) {
    AddWindow(WindowType::Deck);
    auto canvas = std::make_unique<platform::Canvas>("Hud");
    auto& button = canvas->Add<platform::Button>("DeckButton");
    platform::SceneObject& hud = PendingWithCanvas("Hud", std::move(canvas));
    // The canvas with the button belongs to the parent and the provider to this child. Destroying
    // the child therefore leaves a live button, and a listener left on it would call into a
    // destroyed provider.
    platform::SceneObject& child = scene.CreatePending("DeckButton", &hud.transform);
    child.AddBehaviour<WindowButtonProvider>().value =
        WindowButtonComponent{&button, WindowButtonType::Open, WindowMode::Single, WindowType::Deck};
    scene.CompleteCreation(hud);
    Start();

    child.Destroy();
    // Destroyed objects are flushed at the end of a frame, so one has to run before the listeners
    // are counted.
    Frame();
    EXPECT_EQ(button.onClick.Count(), 0u);  // the surviving button lost its listener
    button.Click();
    EXPECT_TRUE(world.GetFilter<platform::With<OpenWindowComponent>>().IsEmpty());
}

TEST_F(WindowSystemTest, WindowsOfLaterScenesAreFoundAndUnknownTypesDropped) {
    Start();
    AddWindow(WindowType::Respawn);  // made after the system started
    Request(WindowType::Respawn, WindowButtonType::Open, WindowMode::Single);
    // No window has this type. The request is consumed with a warning, so it does not come back on
    // every later frame.
    Request(WindowType::Medals, WindowButtonType::Open, WindowMode::Single);
    Frame();
    EXPECT_TRUE(IsOpen(WindowType::Respawn));
    EXPECT_TRUE(HasWarning("no window of type Medals"));
    EXPECT_TRUE(world.GetFilter<platform::With<OpenWindowComponent>>().IsEmpty());
}

TEST_F(WindowSystemTest, OpeningFadesInAndSpringsFromFinalToStartSize) {
    CountingWindow& window = AddWindow(WindowType::Mine);
    // The names read the other way round from the opening motion: startSize is the size at rest
    // when open, finalSize the size when closed. Opening thus springs from 0.9 to 1.0.
    window.startSize = 1.0f;
    window.finalSize = 0.9f;
    Start();
    Request(WindowType::Mine, WindowButtonType::Open, WindowMode::Single);
    // A frame of zero length serves the request and starts the animations without advancing them,
    // so their starting values can be read.
    Frame(0.0f);
    // Flags at once, size reset to where the spring starts.
    EXPECT_TRUE(window.canvasGroup->interactable);
    EXPECT_TRUE(window.canvasGroup->blocksRaycasts);
    EXPECT_FLOAT_EQ(window.rectTransform->scale.x, 0.9f);

    Frame(0.025f);
    EXPECT_NEAR(window.canvasGroup->alpha, 0.5f, 1e-3f);  // linear over 0.05 s
    Frame(0.025f);
    EXPECT_FLOAT_EQ(window.canvasGroup->alpha, 1.0f);
    float largest = 0;
    // Sixteen steps of 0.01 s after the 0.05 s fade reach 0.21 s, by which time the spring has
    // ended. The largest scale is kept along the way, since the end value alone would not reveal
    // the overshoot.
    for (int i = 0; i < 16; ++i) {
        Frame(0.01f);
        largest = std::max(largest, window.rectTransform->scale.x);
    }
    EXPECT_GT(largest, 1.0f);  // the spring overshoots
    EXPECT_FLOAT_EQ(window.rectTransform->scale.x, 1.0f);
    EXPECT_FALSE(window.scaleAnimation.IsActive());
}

TEST_F(WindowSystemTest, ReopeningStopsTheRunningAnimations) {
    CountingWindow& window = AddWindow(WindowType::Mine);
    Start();
    window.Open();
    Frame(0.1f);  // fade done, spring still running
    ASSERT_TRUE(window.scaleAnimation.IsActive());
    // Close puts a new animation in scaleAnimation, so a copy of the handle is needed to ask about
    // the old one. If the old spring kept running, two animations would write the same scale.
    const platform::Tween oldSpring = window.scaleAnimation;
    window.Close();
    EXPECT_FALSE(oldSpring.IsActive());
    EXPECT_FALSE(window.canvasGroup->interactable);
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(window.rectTransform->scale.x, window.finalSize);
    EXPECT_FLOAT_EQ(window.canvasGroup->alpha, 0.0f);
}

TEST_F(WindowSystemTest, WithoutATweenRunnerWindowsSnapToTheirEnd) {
    // With nothing to advance animations, Open must set the end values itself, or the window would
    // stay invisible. No frame is run before the checks.
    platform::Service<platform::TweenRunner>::Reset();
    platform::Service<platform::GameLoop>::Reset();
    CountingWindow& window = AddWindow(WindowType::Mine);
    window.Open();
    EXPECT_FLOAT_EQ(window.canvasGroup->alpha, 1.0f);
    EXPECT_FLOAT_EQ(window.rectTransform->scale.x, window.startSize);
}

TEST_F(WindowSystemTest, RaycasterFollowsTheWindowWhenAsked) {
    CountingWindow& window = AddWindow(WindowType::Mine);
    // Set after the window was created, so the switch has to be read at each Open and Close. The
    // raycaster itself was found by the window; the fixture does not assign it.
    window.withRaycaster = true;
    ASSERT_NE(window.graphicRaycaster, nullptr);
    window.Close();
    EXPECT_FALSE(window.graphicRaycaster->raycasterEnabled);
    window.Open();
    EXPECT_TRUE(window.graphicRaycaster->raycasterEnabled);
}

TEST_F(WindowSystemTest, OpeningAWindowQueuesItsSound) {
    core::SoundQueue sounds;
    platform::Service<core::SoundQueue>::Set(&sounds);
    AddWindow(WindowType::Inventory);
    Start();
    // A Close request is served first to show that closing queues no sound.
    Request(WindowType::Inventory, WindowButtonType::Close, WindowMode::Single);
    Frame();
    EXPECT_EQ(sounds.Count(), 0u);
    Request(WindowType::Inventory, WindowButtonType::Open, WindowMode::Single);
    Frame();
    EXPECT_TRUE(sounds.Holds(core::Sound::WindowOpen));
    // The queue is a local variable, so it is withdrawn before it goes out of scope; otherwise the
    // service would keep a dangling pointer for later tests.
    platform::Service<core::SoundQueue>::Unset(&sounds);
}

// Esc closes the window on top, one at a time, and never the respawn window.
TEST_F(WindowSystemTest, TheTopWindowIsTheLastOpenedAndClosesFirst) {
    AddWindow(WindowType::Inventory);
    AddWindow(WindowType::Stats);
    AddWindow(WindowType::Respawn);
    Start();
    // Starting the system also publishes it as a service. With no window open there is no top, and
    // the call returns an empty result.
    EXPECT_EQ(platform::Service<WindowSystem>::Find(), &system);
    EXPECT_FALSE(system.CloseTopWindow());

    Request(WindowType::Stats, WindowButtonType::Open, WindowMode::Additive);
    Request(WindowType::Inventory, WindowButtonType::Open, WindowMode::Additive);
    // The order changes from Stats, Inventory to Inventory, Stats. Respawn opens after them but is
    // passed over when the top is looked up.
    Request(WindowType::Stats, WindowButtonType::Open, WindowMode::Additive);  // brought back on top
    Request(WindowType::Respawn, WindowButtonType::Open, WindowMode::Additive);
    Frame();
    EXPECT_EQ(system.TopWindow(), WindowType::Stats);

    // The type is returned at once, while the marker is checked after the next frame, when the
    // close has been served.
    EXPECT_EQ(system.CloseTopWindow(), WindowType::Stats);
    Frame();
    EXPECT_FALSE(IsOpen(WindowType::Stats));
    EXPECT_TRUE(IsOpen(WindowType::Inventory));
    EXPECT_EQ(system.CloseTopWindow(), WindowType::Inventory);
    Frame();
    EXPECT_FALSE(IsOpen(WindowType::Inventory));
    EXPECT_TRUE(IsOpen(WindowType::Respawn));
    EXPECT_FALSE(system.CloseTopWindow());

    // A pop-up that opened itself is on top of them all and closes at once.
    Request(WindowType::Inventory, WindowButtonType::Open, WindowMode::Additive);
    Frame();
    AddWindow(WindowType::NewItem);
    // Opened directly, without a request, so the system must find it by other means than its
    // queue. No frame runs before the checks below, which is why its close has to be immediate.
    windows[WindowType::NewItem]->Open();
    EXPECT_EQ(system.CloseTopWindow(), WindowType::NewItem);
    EXPECT_EQ(windows[WindowType::NewItem]->closes, 1);
    EXPECT_FALSE(windows[WindowType::NewItem]->canvasGroup->interactable);
    EXPECT_EQ(system.CloseTopWindow(), WindowType::Inventory);
    Frame();

    // A Single request closes the others: they are no longer on the stack.
    Request(WindowType::Inventory, WindowButtonType::Open, WindowMode::Additive);
    // This also closes Respawn, left open until now, so once Stats is closed nothing remains on
    // top.
    Request(WindowType::Stats, WindowButtonType::Open, WindowMode::Single);
    Frame();
    EXPECT_EQ(system.CloseTopWindow(), WindowType::Stats);
    Frame();
    EXPECT_FALSE(system.TopWindow());
}

}  // namespace
}  // namespace zorvic::ui
