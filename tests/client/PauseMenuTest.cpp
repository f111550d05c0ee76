#include "client/PauseMenu.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "app/Game.h"
#include "client/ControlsHint.h"
#include "platform/widgets/CanvasGroup.h"
#include "core/GameData.h"
#include "platform/base/Service.h"
#include "platform/base/Time.h"
#include "platform/store/SqliteKeyValueStore.h"

namespace zorvic::client {
namespace {

class RecordedEvents : public app::IApplicationEvents {
public:
    void OnApplicationPause(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool) override { calls.push_back("focus"); }
    void OnApplicationQuit() override { calls.push_back("quit"); }
    std::vector<std::string> calls;
};

TEST(PauseMenuTest, OpeningPausesTheGameAndEscBacksOut) {
    RecordedEvents events;
    PauseReasons pauses;
    PauseMenu menu(pauses);
    menu.Open(&events);
    menu.Open(&events);  // already open: no second pause
    EXPECT_TRUE(menu.IsOpen());
    menu.ShowControls();
    menu.Back(&events);  // from the controls page to the menu
    EXPECT_TRUE(menu.IsOpen());
    EXPECT_EQ(menu.CurrentPage(), PauseMenu::Page::Main);
    menu.Back(&events);  // and out: the game resumes
    EXPECT_FALSE(menu.IsOpen());
    menu.Close(&events);
    EXPECT_EQ(events.calls, (std::vector<std::string>{"pause", "resume"}));
    menu.Open(nullptr);  // a game that does not listen
    EXPECT_TRUE(menu.IsOpen());
}

// Minimising and restoring the window over the open menu, or the application
// going to the background and back, leave the game paused: only the player's
// resume ends the pause, and the game hears one pause and one resume.
TEST(PauseMenuTest, RestoringTheWindowKeepsTheMenusPause) {
    using Reason = PauseReasons::Reason;
    RecordedEvents events;
    PauseReasons pauses;
    PauseMenu menu(pauses);
    menu.Open(&events);
    pauses.Set(Reason::Minimised, true, &events);
    pauses.Set(Reason::Minimised, false, &events);
    pauses.Set(Reason::Background, true, &events);
    pauses.Set(Reason::Background, false, &events);
    EXPECT_EQ(events.calls, (std::vector<std::string>{"pause"}));
    EXPECT_TRUE(pauses.Paused());
    menu.Back(&events);
    EXPECT_EQ(events.calls, (std::vector<std::string>{"pause", "resume"}));

    // Resumed from the menu while still minimised: the game stays paused
    // until the window comes back.
    events.calls.clear();
    pauses.Set(Reason::Minimised, true, &events);
    menu.Open(&events);
    menu.Close(&events);
    EXPECT_TRUE(pauses.Paused());
    pauses.Set(Reason::Minimised, false, &events);
    pauses.Set(Reason::Minimised, false, &events);  // a second restore (after a maximise) is no resume
    EXPECT_EQ(events.calls, (std::vector<std::string>{"pause", "resume"}));
    EXPECT_FALSE(pauses.Paused());
}

// The menu's pause is the game's own: the stop event is raised and the save
// written at once.
TEST(PauseMenuTest, PausingFlushesTheSave) {
    platform::ServiceRegistry::ResetAll();
    platform::Time::Reset();
    testing::TempDir dir;
    platform::FakeClock clock{1'767'225'600};
    app::GameOptions options;
    options.dataDir = ZORVIC_DATA_DIR;
    options.savePath = dir / "save.db";
    options.clock = &clock;
    std::string error;
    auto game = app::Game::Boot(options, error);
    ASSERT_TRUE(game) << error;
    for (int i = 0; i < 120; ++i) game->Frame(platform::Time::kFixedStep);
    core::GameData* data = platform::Service<core::GameData>::Find();
    ASSERT_TRUE(data);
    int stopped = 0;
    data->onGameStopped.Add([&] { ++stopped; });
    game->Store().SetInt("probe", 5);
    auto& save = dynamic_cast<platform::SqliteKeyValueStore&>(game->Store());
    ASSERT_GT(save.PendingWrites(), 0u);

    PauseReasons pauses;
    PauseMenu menu(pauses);
    menu.Open(game.get());
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(save.PendingWrites(), 0u);
    menu.Close(game.get());
    game.reset();
    platform::ServiceRegistry::ResetAll();
}

TEST(ControlsHintTest, ShownUntilThePlayerSteersThenNeverAgain) {
    core::GameSettings::Preferences preferences;
    ControlsHint hint;
    hint.Update(0.1f, false, &preferences);
    EXPECT_EQ(hint.Alpha(), 1.0f);
    // A tap is not enough.
    hint.Update(0.1f, true, &preferences);
    for (int i = 0; i < 10; ++i) hint.Update(0.1f, false, &preferences);
    EXPECT_TRUE(hint.Visible());
    EXPECT_FALSE(preferences.controlsHintSeen);
    for (int i = 0; i < 4; ++i) hint.Update(0.1f, true, &preferences);
    EXPECT_TRUE(preferences.controlsHintSeen);
    for (int i = 0; i < 3; ++i) hint.Update(0.1f, false, &preferences);
    EXPECT_GT(hint.Alpha(), 0.0f) << "it fades";
    EXPECT_LT(hint.Alpha(), 1.0f);
    for (int i = 0; i < 10; ++i) hint.Update(0.1f, false, &preferences);
    EXPECT_FALSE(hint.Visible());

    ControlsHint nextLaunch;
    nextLaunch.Update(0.1f, false, &preferences);
    EXPECT_FALSE(nextLaunch.Visible());
    ControlsHint nowhereToRemember;
    nowhereToRemember.Update(0.1f, false, nullptr);
    EXPECT_FALSE(nowhereToRemember.Visible());
}

TEST(ControlsHintTest, WaitsBehindTheLoadingScreen) {
    core::GameSettings::Preferences preferences;
    ControlsHint hint;
    hint.SetCovered(true);
    // Steering while the world still loads does not count as having read it.
    for (int i = 0; i < 10; ++i) hint.Update(0.1f, true, &preferences);
    EXPECT_FALSE(hint.Visible());
    EXPECT_FALSE(preferences.controlsHintSeen);
    hint.SetCovered(false);
    hint.Update(0.1f, false, &preferences);
    EXPECT_TRUE(hint.Visible());
    EXPECT_EQ(hint.Alpha(), 1.0f);
}

// The HUD and the markers leave the hint up; a window, a pop-up (the new
// item's, whose button the hint would lie over) or the loading screen hide it
// while they show something: window canvases stay up while their windows are
// faded out or slid off the screen.
TEST(ControlsHintTest, WindowsAndPopUpsCoverItWhileTheyShow) {
    constexpr glm::vec2 kScreen(1280, 720);
    struct Shown {
        std::unique_ptr<platform::Canvas> canvas;
        platform::CanvasGroup* panel;
    };
    auto canvas = [](const char* name, int order, bool world = false) {
        Shown shown{std::make_unique<platform::Canvas>(name), nullptr};
        shown.canvas->sortingOrder = order;
        shown.canvas->referenceResolution = {1280, 720};
        if (world) shown.canvas->AnchorAt({0, 0, 0});
        shown.panel = &shown.canvas->Add<platform::CanvasGroup>("Panel");
        shown.panel->rect.anchorMin = {0, 0};
        shown.panel->rect.anchorMax = {1, 1};
        shown.panel->rect.sizeDelta = {0, 0};
        return shown;
    };
    Shown hud = canvas("HudCanvas", 0), markers = canvas("MarkerCanvas", 5),
          number = canvas("FloatingNumberCanvas", 10, true), newItem = canvas("NewItemCanvas", 30),
          loading = canvas("LoadLevelCanvas", 1000);
    std::vector<platform::Canvas*> up{hud.canvas.get(), markers.canvas.get(), number.canvas.get()};
    EXPECT_FALSE(ControlsHint::CoveredBy(up, kScreen)) << "the HUD, the markers and numbers in the world";
    for (Shown* over : {&newItem, &loading}) {
        up.push_back(over->canvas.get());
        EXPECT_TRUE(ControlsHint::CoveredBy(up, kScreen)) << over->canvas->name;
        over->panel->alpha = 0;
        EXPECT_FALSE(ControlsHint::CoveredBy(up, kScreen)) << over->canvas->name << " faded out";
        over->panel->alpha = 1;
        over->panel->rect.anchoredPosition = {-1400, 0};
        EXPECT_FALSE(ControlsHint::CoveredBy(up, kScreen)) << over->canvas->name << " slid off the screen";
        over->panel->rect.anchoredPosition = {0, 0};
        over->canvas->SetActive(false);
        EXPECT_FALSE(ControlsHint::CoveredBy(up, kScreen)) << over->canvas->name << " hidden";
        up.pop_back();
    }
}

}  // namespace
}  // namespace zorvic::client
