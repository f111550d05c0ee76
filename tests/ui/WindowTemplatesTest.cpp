// The authored windows under data/templates/ui/, built and driven as the game does.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "core/ProcessableComponent.h"
#include "platform/scene/BehaviourRegistry.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SystemRegistry.h"
#include "platform/scene/TemplateLibrary.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasRegistry.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/HPBarAPI.h"
#include "ui/InfoWindow.h"
#include "ui/NewItem.h"
#include "ui/NoticeWindow.h"
#include "ui/OpenWindowComponent.h"
#include "ui/OpenedMarker.h"
#include "ui/RespawnWindow.h"
#include "ui/UiRegistration.h"
#include "ui/WindowSystem.h"

namespace zorvic::ui {
namespace {

// Builds windows from the real templates and runs them with a window system that is started before
// any of them exists. Windows made later by a test must therefore still be found when a request
// arrives.
class WindowTemplatesTest : public testing::UiTest {
protected:
    WindowTemplatesTest() {
        systems.push_back(&windowSystem);
        windowSystem.Start(world);
    }

    // Built into the test's scene, under the interface root.
    platform::SceneObject& Make(const std::string& name) {
        return engine->scenes.Instantiate(name, &root.transform);
    }

    void Step(float seconds) { RunFor(seconds); }

    // The flag changes at once but alpha needs its fade, so this turns true only when opening has
    // finished and false as soon as closing begins.
    static bool Shown(const AWindow& window) {
        return window.canvasGroup->alpha == 1.0f && window.canvasGroup->interactable;
    }

    platform::SceneObject& root = scene.CreateObject("Interface");
    WindowSystem windowSystem;
};

TEST_F(WindowTemplatesTest, EveryInterfaceTemplateBuilds) {
    const auto dir = std::filesystem::path(ZORVIC_DATA_DIR) / "templates" / "ui";
    int checked = 0;
    for (const auto& file : std::filesystem::directory_iterator(dir)) {
        // The template name is the folder plus the file name without its extension, so a file with
        // the stem HPBar gives ui/HPBar.
        const std::string name = "ui/" + file.path().stem().string();
        SCOPED_TRACE(name);
        // An exception counts as a failure of this one template, and the loop goes on to the rest.
        EXPECT_NO_THROW(EXPECT_TRUE(engine->scenes.Templates().Validate(name, engine->behaviours)));
        ++checked;
    }
    // An empty folder would otherwise pass without a single template being checked.
    EXPECT_GT(checked, 0);
}

TEST_F(WindowTemplatesTest, RespawnWindowOpensOnRequestAndCloses) {
    platform::SceneObject& object = Make("ui/RespawnWindow");
    auto* window = object.GetBehaviour<RespawnWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->name->GetText(), "You died");
    EXPECT_FALSE(Shown(*window));  // authored closed

    world.Set<OpenWindowComponent>(
        world.NewEntity(),
        OpenWindowComponent{WindowType::Respawn, WindowButtonType::Open, WindowMode::Single});
    // Outlasts both the fade and the spring, so the scale can be compared with its resting value.
    Step(0.3f);
    EXPECT_TRUE(Shown(*window));
    EXPECT_FLOAT_EQ(window->rectTransform->scale.x, window->startSize);
    EXPECT_TRUE(world.Has<OpenedMarker>(object.GetEntity()));

    // The client draws it: it is among the shown canvases.
    const auto& canvases = platform::Service<platform::CanvasRegistry>::Find()->All();
    EXPECT_NE(std::find(canvases.begin(), canvases.end(), window->graphicRaycaster), canvases.end());

    world.Set<OpenWindowComponent>(
        world.NewEntity(),
        OpenWindowComponent{WindowType::Respawn, WindowButtonType::Close, WindowMode::Single});
    Step(0.3f);
    EXPECT_EQ(window->canvasGroup->alpha, 0.0f);
    EXPECT_FALSE(world.Has<OpenedMarker>(object.GetEntity()));
}

TEST_F(WindowTemplatesTest, NoticeWindowShowsItsText) {
    platform::SceneObject& object = Make("ui/NoticeWindow");
    // The window publishes itself as a service when it is built, which is how other code reaches
    // it without holding a reference.
    auto* notice = platform::Service<NoticeWindow>::Find();
    ASSERT_EQ(notice, object.GetBehaviour<NoticeWindow>());
    notice->Open("Already learning");
    Step(0.3f);
    EXPECT_EQ(notice->text->GetText(), "Already learning");
    EXPECT_TRUE(Shown(*notice));
    object.Destroy();
    // After the flush the service must be empty, or callers would get a pointer to a destroyed
    // window.
    Frame();
    EXPECT_EQ(platform::Service<NoticeWindow>::Find(), nullptr);
}

TEST_F(WindowTemplatesTest, InfoWindowButtonRunsTheLatestCallbackThenCloses) {
    Make("ui/InfoWindow");
    auto* info = platform::Service<InfoWindow>::Find();
    ASSERT_NE(info, nullptr);
    std::vector<std::string> calls;
    info->Open(
        "first", [&] { calls.push_back("first"); }, "Yes", "Sure?");
    // Opened again without a close in between. The second call has to replace the callback as well
    // as the texts; if it added a listener, one click would record both first and second.
    info->Open(
        "Spend 10 crystals?", [&] { calls.push_back("second"); }, "Buy", "Crystal shop");
    Step(0.3f);
    EXPECT_EQ(info->name->GetText(), "Crystal shop");
    EXPECT_EQ(info->description->GetText(), "Spend 10 crystals?");
    EXPECT_EQ(info->buttonText->GetText(), "Buy");
    ASSERT_TRUE(Shown(*info));

    ASSERT_TRUE(info->button->Click());
    EXPECT_EQ(calls, std::vector<std::string>{"second"});
    EXPECT_FALSE(info->canvasGroup->interactable);  // closing at once
    Step(0.3f);
    EXPECT_EQ(info->canvasGroup->alpha, 0.0f);
}

TEST_F(WindowTemplatesTest, NewItemShowsOneViewWithTurningRays) {
    Make("ui/NewItemWindow");
    auto* popup = platform::Service<NewItem>::Find();
    ASSERT_NE(popup, nullptr);
    int taken = 0;

    auto first = std::make_unique<platform::Image>("Sword");
    // An odd scale on purpose, so the reset to 1 in the popup can be seen.
    first->scale = platform::Vector3(3);
    // Taken before the image is moved into the popup. The watch can later tell that the image is
    // gone without touching its freed memory.
    const platform::LifetimeWatch firstAlive = first->lifetime.Watch();
    popup->Open(std::move(first), [&] { ++taken; });
    ASSERT_NE(popup->item, nullptr);
    EXPECT_EQ(popup->item->Parent(), popup->root);
    EXPECT_EQ(popup->item->scale, platform::Vector3(1));

    auto second = std::make_unique<platform::Image>("Ring");
    // Adds 10 where the first callback adds 1, so the total tells which ran: 10 means the second
    // alone, 11 would mean both.
    popup->Open(std::move(second), [&] { taken += 10; });
    EXPECT_FALSE(firstAlive.Alive());  // the last view is destroyed
    EXPECT_EQ(popup->root->ChildCount(), 1u);

    const float startAngle = popup->rays->rotation;
    // Half of the 5 s turn, so 180 degrees, counted downwards. The tolerance of 3 degrees is about
    // 0.04 s of turning, which leaves room for frame steps.
    Step(2.5f);
    EXPECT_NEAR(popup->rays->rotation, startAngle - 180.0f, 3.0f);  // a full turn every 5 s
    popup->button->Click();
    EXPECT_EQ(taken, 10);

    popup->Close();
    // Read right after closing and compared exactly: rays still turning would move 36 degrees in
    // the next 0.5 s.
    const float stopped = popup->rays->rotation;
    Step(0.5f);
    EXPECT_EQ(popup->rays->rotation, stopped);
    EXPECT_EQ(popup->item, nullptr);
    EXPECT_EQ(popup->root->ChildCount(), 0u);
    EXPECT_EQ(popup->canvasGroup->alpha, 0.0f);
}

TEST_F(WindowTemplatesTest, HealthBarIsWiredAndStartsHidden) {
    platform::SceneObject& object = Make("ui/HPBar");
    auto* bar = object.GetBehaviour<HPBarAPI>();
    ASSERT_NE(bar, nullptr);
    // These references come from the template, so a renamed or missing widget shows up here.
    ASSERT_NE(bar->hpSlider, nullptr);
    ASSERT_NE(bar->hpSlider2, nullptr);
    ASSERT_NE(bar->costView, nullptr);
    ASSERT_NE(bar->hp, nullptr);
    // If both pointed to the same image, the trail could not lag behind the fill.
    EXPECT_NE(bar->hpSlider, bar->hpSlider2);
    EXPECT_EQ(bar->canvasC, &object.GetBehaviour<platform::CanvasHost>()->GetCanvas());
    EXPECT_EQ(bar->canvasC->renderMode, platform::RenderMode::World);
    EXPECT_FALSE(bar->IsShown());
    // Ticked every frame by the process system.
    EXPECT_EQ(world.Get<core::ProcessableComponent>(object.GetEntity()).processable, bar);
    bar->UpdateValue(0.5f, false);
    EXPECT_TRUE(bar->IsShown());
}

}  // namespace
}  // namespace zorvic::ui
