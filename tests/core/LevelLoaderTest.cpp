/*
 * Checks how LevelLoader brings in the main and world scenes behind a loading bar, and how it
 * later swaps the world for the ladder dungeon and back. The start scene holds the loader and its
 * window; Boot loads it, and the loading then advances frame by frame. The tests follow the
 * window's fill and label, the loaded and active scenes, and two signals: the static OnGameLoaded
 * and the loader's own Loaded.
 */
#include "core/LevelLoader.h"

#include <gmock/gmock.h>

#include "core/CoreEngineTest.h"
#include "platform/services/Log.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/LoadLevelWindow.h"
#include "ui/UiRegistration.h"

namespace zorvic::core {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

class LevelLoaderTest : public testing::CoreEngineTest {
protected:
    LevelLoaderTest() {
        // The loading screen is a window of ui/.
        ui::RegisterUiTypes(engine->behaviours, engine->systems);
        Write("scenes/start.json", R"({"objects": [
            {"name": "LevelLoader", "behaviours": [{"type": "LevelLoader", "fields": {
                "mainScene": "main", "worldScene": "world", "ladderDungeonScene": "ladderDungeon"}}]},
            {"name": "LoadLevelWindow", "behaviours": [{"type": "LoadLevelWindow"}]}]})");
        Write("scenes/main.json", R"({"objects": [{"name": "Hero"}, {"name": "Hud"}]})");
        Write("scenes/world.json", R"({"objects": [{"name": "Ground"}, {"name": "Tree"}]})");
        Write("scenes/ladderDungeon.json", R"({"objects": [{"name": "Ladder"}]})");
        LevelLoader::OnGameLoaded.Add([this] { ++gameLoaded; });
        platform::Log::ClearRecent();
    }

    LevelLoader& Boot() {
        platform::Scene& start = LoadNow("start");
        // Both lookups are used unchecked, so start.json must keep an object named LevelLoader
        // with that behaviour.
        return *start.Find("LevelLoader")->GetBehaviour<LevelLoader>();
    }

    int gameLoaded = 0;
};

TEST_F(LevelLoaderTest, LoadingBarShowsAtLeastOneSecondAfterTheSplashAndNeverPastFullProgress) {
    // A splash of half a second makes the two starting points differ: a bar timed from boot would
    // hide too early for the checks below.
    engine->scenes.splashScreenSeconds = 0.5;
    LevelLoader& loader = Boot();
    bool loadedRaised = false;
    loader.Loaded.Add([&] { loadedRaised = true; });
    ui::LoadLevelWindow& window = *platform::Service<ui::LoadLevelWindow>::Find();

    // Below zero means not seen yet, so each moment is recorded the first time it occurs.
    double splashDone = -1;
    double full = -1;
    double hidden = -1;
    float highest = 0;
    // Ends when the window is hidden; 600 frames bound the wait if that does not happen.
    for (int frame = 0; frame < 600 && hidden < 0; ++frame) {
        engine->Frame();
        const float fill = window.Fill().FillAmount();
        highest = std::max(highest, fill);
        const std::string label = window.Label().GetText();
        // stoi reads the leading digits and stops at the percent sign.
        EXPECT_LE(std::stoi(label), 100) << label;
        if (splashDone < 0 && engine->scenes.IsSplashScreenFinished()) splashDone = platform::Time::time;
        if (full < 0 && label == "100%") full = platform::Time::time;
        if (!window.GetSceneObject().ActiveSelf()) hidden = platform::Time::time;
    }
    // The scenes load in a few frames, yet the bar stays up for its second
    // (it may read 100 % from 0.9 s on: the progress of a finished load is 1,
    // over the 0.9 the bar divides by).
    ASSERT_GE(full, 0);
    ASSERT_GE(hidden, 0);
    EXPECT_GE(hidden - splashDone, LevelLoader::MIN_TIME);
    // The upper bound catches a bar that lingers: it may stay at most a tenth of a second beyond
    // its minimum.
    EXPECT_LE(hidden - splashDone, LevelLoader::MIN_TIME + 0.1);
    EXPECT_GE(full - splashDone, 0.9 * LevelLoader::MIN_TIME - 0.02);
    EXPECT_LE(highest, 1.0f);
    EXPECT_EQ(gameLoaded, 1);
    // Loaded may come after the window is hidden, so it gets a few more frames.
    Frames(5);
    EXPECT_TRUE(loadedRaised);
    EXPECT_EQ(engine->scenes.GetActiveScene(), engine->scenes.GetSceneByName("main"));
    EXPECT_NE(engine->scenes.GetSceneByName("world"), nullptr);
    EXPECT_THAT(platform::Log::Recent(),
                Contains(HasSubstr("warning: Loaded scene: main at path: scenes/world.json")));
    EXPECT_THAT(platform::Log::Recent(),
                Contains(HasSubstr("warning: Loaded scene: world at path: scenes/world.json")));
}

TEST_F(LevelLoaderTest, LadderLoadDoesNotAnnounceTheGameAndTheWorldComingBackDoes) {
    LevelLoader& loader = Boot();
    // Lets the first load finish, with its minimum time for the bar, so the count starts from 1.
    Frames(120);
    ASSERT_EQ(gameLoaded, 1);

    loader.Load(loader.ladderDungeonScene);
    // Two operations fit the swap seen after the frames below: the world goes and the dungeon
    // comes, while main stays.
    ASSERT_EQ(loader.asyncOperations.size(), 2u);
    Frames(10);
    EXPECT_EQ(gameLoaded, 1);
    EXPECT_EQ(engine->scenes.GetSceneByName("world"), nullptr);
    EXPECT_NE(engine->scenes.GetSceneByName("ladderDungeon"), nullptr);
    EXPECT_EQ(loader.currentScene.name, "ladderDungeon");
    // New objects still go to the main scene.
    EXPECT_EQ(engine->scenes.GetActiveScene(), engine->scenes.GetSceneByName("main"));

    loader.Load(loader.worldScene);
    // Ten frames are far less than a second, so a swap does not wait out the minimum time of the
    // first load.
    Frames(10);
    EXPECT_EQ(gameLoaded, 2);
    EXPECT_EQ(engine->scenes.GetSceneByName("ladderDungeon"), nullptr);
    EXPECT_NE(engine->scenes.GetSceneByName("world"), nullptr);
}

TEST(LoadLevelWindowTest, LabelIsTheWholePercentage) {
    ui::LoadLevelWindow window;
    // The label is rounded, not cut: 0.456 gives 46%, while 0.994 stays at 99%. The fill keeps the
    // unrounded value.
    const std::pair<float, const char*> cases[] = {
        {0.0f, "0%"}, {0.456f, "46%"}, {0.994f, "99%"}, {1.0f, "100%"}};
    for (const auto& [value, text] : cases) {
        window.Refresh(value);
        EXPECT_EQ(window.Label().GetText(), text);
        EXPECT_FLOAT_EQ(window.Fill().FillAmount(), value);
    }
}

}  // namespace
}  // namespace zorvic::core
