/*
 * Boots the whole game in-process against the real data folder and steps it by fixed-length
 * frames. GameRootTest gives its tests a fresh save file and a fake clock, while the tests that
 * need a config, broken data or a local web server boot a game of their own. Between them they
 * follow a run from start-up, through the timed flushes of the save and the loading of the
 * authored content, to the stop event and the writing of preferences. State is watched through the
 * store's pending writes, the recent log and the global services, so the order of frames, flushes
 * and log clearing matters in each test.
 */
#include "app/Game.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include "LocalHttpServer.h"
#include "TestSupport.h"
#include "platform/base/DateText.h"
#include "core/GameData.h"
#include "core/GameSettings.h"
#include "platform/base/Service.h"
#include "platform/base/Time.h"
#include "platform/scene/TemplateLibrary.h"
#include "platform/services/Log.h"
#include "platform/store/SqliteKeyValueStore.h"

namespace zorvic::app {
namespace {

class GameRootTest : public ::testing::Test {
protected:
    // Boot reports a failure by returning null and filling in the error. A constructor cannot use
    // the ASSERT macros, so the failure is only recorded here and every test of the fixture begins
    // with ASSERT_TRUE(game) before it touches the pointer.
    GameRootTest() {
        GameOptions options;
        options.dataDir = ZORVIC_DATA_DIR;
        options.savePath = dir / "save.db";
        options.clock = &clock;
        std::string error;
        game = Game::Boot(options, error);
        if (!game) ADD_FAILURE() << error;
    }

    // PendingWrites is asked of the SQLite store itself. The cast is to a reference, so another
    // kind of store would throw std::bad_cast instead of yielding null.
    platform::SqliteKeyValueStore& Save() {
        return dynamic_cast<platform::SqliteKeyValueStore&>(game->Store());
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) game->Frame(platform::Time::kFixedStep);
    }

    testing::TempDir dir;
    // Declared before the game, as is the directory, because members are destroyed in reverse
    // order: the game holds a pointer to the clock and keeps its save in that directory, so it has
    // to go first.
    platform::FakeClock clock{1'767'225'600};
    std::unique_ptr<Game> game;
};

TEST_F(GameRootTest, BootsTheStartSceneThenMainAndWorld) {
    ASSERT_TRUE(game);
    Frames(120);
    EXPECT_EQ(game->Error(), nullptr);
    auto& scenes = game->GetEngine().scenes;
    EXPECT_NE(scenes.GetSceneByName("start"), nullptr);
    EXPECT_NE(scenes.GetSceneByName("world"), nullptr);
    // All three scenes are reached by frames, not by Boot alone, and the start scene stays loaded
    // while main becomes the active one.
    EXPECT_EQ(scenes.GetActiveScene(), scenes.GetSceneByName("main"));
    EXPECT_NE(platform::Service<core::GameData>::Find(), nullptr);
    EXPECT_EQ(platform::Time::targetFrameRate, 60);
}

// Every flush is a commit the disk syncs: once per interval of play, not sooner.
// The first comes soon, so a save that cannot be written shows at once.
TEST_F(GameRootTest, SaveIsFlushedOncePerFlushIntervalOfPlay) {
    ASSERT_TRUE(game);
    // The cast cuts off any fraction, so the flush may fall a frame to either side. Two frames
    // short of it the writes must still be waiting, and one frame past it (first - 2 + 3) they
    // must be gone.
    const int first = static_cast<int>(Game::kRetryInterval / platform::Time::kFixedStep);
    Frames(first - 2);
    EXPECT_GT(Save().PendingWrites(), 0u) << "the start's writes";
    Frames(3);
    EXPECT_EQ(Save().PendingWrites(), 0u);
    Frames(120);
    // Round 0 below expects a full interval from this point, so a flush asked for by hand has to
    // start the count afresh as well. It also leaves nothing pending but the probe.
    game->Flush();
    const int interval = static_cast<int>(Game::kFlushInterval / platform::Time::kFixedStep);
    for (int round = 0; round < 3; ++round) {
        // A new value each round gives the store something to write. A round ends on the very
        // frame that flushed, so the next one begins at the start of an interval.
        game->Store().SetInt("probe", round + 1);
        int frames = 0;
        // The cap lets a flush that never comes fail the upper bound below instead of looping for
        // ever.
        while (Save().PendingWrites() > 0 && frames < 3 * interval) {
            game->Frame(platform::Time::kFixedStep);
            ++frames;
        }
        EXPECT_GE(frames, interval - 1) << "round " << round;
        EXPECT_LE(frames, interval + 1) << "round " << round;
    }
}

TEST_F(GameRootTest, ASaveThatCannotBeWrittenKeepsItsWritesAndPlayGoesOn) {
    ASSERT_TRUE(game);
    Frames(120);
    game->Flush();

    // Another program holding the file's write lock makes every commit fail.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "save.db").c_str(), &other), SQLITE_OK);
    // The exclusive transaction stays open across the frames below, so the game's own connection
    // cannot commit until it is rolled back.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    // Warnings are counted from here on, so lines logged by the start or by an earlier test must
    // not be among them.
    platform::Log::ClearRecent();
    game->Store().SetInt("probe", 7);
    const int interval = static_cast<int>(Game::kFlushInterval / platform::Time::kFixedStep);
    Frames(2 * interval + 10);  // a flush and many retries
    EXPECT_GT(Save().PendingWrites(), 0u);
    int warnings = 0;
    for (const auto& line : platform::Log::Recent())
        warnings += line.find("save not written") != std::string::npos;
    EXPECT_EQ(warnings, 1) << "reported once, not at every flush";

    // Rolling back releases the lock without having changed the file.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // The extra frame covers the fraction lost in the cast. Recovery is expected after the short
    // retry interval, not after a whole flush interval.
    Frames(static_cast<int>(Game::kRetryInterval / platform::Time::kFixedStep) + 1);  // the next retry
    const auto lines = platform::Log::Recent();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("save written again") != std::string::npos;
    }));
    // The game and its store are destroyed before the file is opened again, so the 7 read back,
    // set while the file was locked, can only have come from disk.
    game.reset();
    EXPECT_EQ(platform::SqliteKeyValueStore::Open(dir / "save.db")->GetInt("probe", 0), 7);
}

TEST_F(GameRootTest, PauseFocusLossAndQuitRaiseTheStopEventAndFlush) {
    ASSERT_TRUE(game);
    Frames(120);
    core::GameData& data = *platform::Service<core::GameData>::Find();
    int stopped = 0;
    data.onGameStopped.Add([&] { ++stopped; });

    // Each stop is preceded by a fresh write. Without one, zero pending writes would hold even if
    // the stop had flushed nothing.
    game->Store().SetInt("probe", 1);
    game->OnApplicationPause(true);
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(Save().PendingWrites(), 0u);

    game->Store().SetInt("probe", 2);
    game->OnApplicationFocus(false);
    EXPECT_EQ(stopped, 2);
    EXPECT_EQ(Save().PendingWrites(), 0u);

    game->Store().SetInt("probe", 3);
    game->OnApplicationQuit();
    // The second quit must change nothing: pause, focus loss and quit make three stop events, and
    // a repeated quit would make the count four.
    game->OnApplicationQuit();
    EXPECT_EQ(stopped, 3);
    EXPECT_EQ(Save().PendingWrites(), 0u);
    EXPECT_TRUE(game->IsQuitting());
}

// The player's run writes changed preferences back when it stops; a run that
// does not keep them (sim, timed window runs) leaves the file alone.
TEST(GamePreferencesTest, ChangedPreferencesAreWrittenWhenTheGameStops) {
    for (const bool keep : {true, false}) {
        testing::TempDir dir;
        // The temporary stream closes at the end of the statement, so the file is complete before
        // Boot reads it. It names no volume, which is why an untouched file later reads back as
        // the default 1.0.
        std::ofstream(dir / "config.json") << R"({"playerName": "Ann"})";
        platform::FakeClock clock{1'767'225'600};
        GameOptions options;
        options.dataDir = ZORVIC_DATA_DIR;
        options.configPath = dir / "config.json";
        options.clock = &clock;
        options.keepPreferences = keep;
        std::string error;
        auto game = Game::Boot(options, error);
        ASSERT_TRUE(game) << error;
        auto& settings = *platform::Service<core::GameSettings>::Find();
        settings.preferences.masterVolume = 0.5f;
        game->OnApplicationPause(true);
        const auto read = core::GameSettings::Load(dir / "config.json");
        ASSERT_TRUE(read.settings) << read.error;
        EXPECT_EQ(read.settings->preferences.masterVolume, keep ? 0.5f : 1.0f) << keep;
        // The rewritten file must still carry the settings that are not preferences.
        EXPECT_EQ(read.settings->playerName, "Ann");

        // A change made after the pause has to reach the file too, so writing once at the first
        // stop is not enough. With keep false the file still reads as not muted.
        settings.preferences.muted = true;
        game->OnApplicationQuit();
        EXPECT_EQ(core::GameSettings::Load(dir / "config.json").settings->preferences.muted, keep) << keep;
    }
}

TEST(GameBootTest, ANavigationGridThatCannotBeReadStopsStartUpAsBadData) {
    testing::TempDir dir;
    const auto data = dir / "data";
    std::filesystem::create_directories(data / "scenes");
    std::filesystem::create_directories(data / "navigation");
    // A start scene without objects is all Boot needs besides the grid: the last part of the test
    // boots from this same folder.
    std::ofstream(data / "scenes" / "start.json") << R"({"objects": []})";
    struct Case {
        const char* grid;
        const char* error;
    };
    // The first grid breaks off in the middle of its JSON. The second is valid JSON with text
    // where the width should be a number, and there only the path at the front of the message is
    // fixed.
    const Case cases[] = {{"{\"origin\": [0, 0], \"cellSize\": 0.5, \"width\": 8, \"height\": 8,",
                           "data/navigation/world.json: not valid JSON"},
                          {R"({"origin": [0, 0], "cellSize": 0.5, "width": "wide", "height": 8})",
                           "data/navigation/world.json: "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grid);
        // Opening the stream empties the file, so each case replaces the grid of the one before.
        std::ofstream(data / "navigation" / "world.json") << c.grid;
        GameOptions options;
        options.dataDir = data;
        std::string error;
        bool badData = false;
        EXPECT_EQ(Game::Boot(options, error, &badData), nullptr);
        EXPECT_TRUE(badData);
        // rfind with position 0 can match only at the very start, so this tests that the message
        // begins with the expected text.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
    // Without a grid the ground is open.
    std::filesystem::remove(data / "navigation" / "world.json");
    GameOptions options;
    options.dataDir = data;
    std::string error;
    auto game = Game::Boot(options, error);
    ASSERT_NE(game, nullptr) << error;
    // The grids above would span 8 cells of 0.5, 4 units a side, so this point is far outside them
    // and is walkable only because no grid limits the ground.
    EXPECT_TRUE(game->Navigation().Grid().IsWalkable(platform::Vector3(40, 0, -40)));
}

TEST_F(GameRootTest, EveryAuthoredSceneAndTemplateLoads) {
    ASSERT_TRUE(game);
    auto& scenes = game->GetEngine().scenes;
    const std::filesystem::path data = ZORVIC_DATA_DIR;
    for (const auto& file : std::filesystem::directory_iterator(data / "scenes")) {
        const std::string name = file.path().stem().string();
        SCOPED_TRACE(name);
        // A scene the start has already brought in has shown that it loads.
        if (scenes.GetSceneByName(name)) continue;
        EXPECT_NE(scenes.LoadScene(platform::SceneManager::ReferenceTo(name)), nullptr)
            << (scenes.Error() ? scenes.Error()->what() : "");
    }
    for (const auto& file : std::filesystem::recursive_directory_iterator(data / "templates")) {
        if (file.path().extension() != ".json") continue;
        // Templates are named by their path below the folder without the extension:
        // templates/world/Tree.json becomes world/Tree, the name other templates and tests build
        // it by.
        const std::string name =
            std::filesystem::relative(file.path(), data / "templates").replace_extension().string();
        SCOPED_TRACE(name);
        // A template may fail by a false result or by an exception. Either is recorded under its
        // name and the loop goes on, so one run lists all the broken ones.
        EXPECT_NO_THROW(EXPECT_TRUE(scenes.Templates().Validate(name, game->GetEngine().behaviours)));
    }
}

class Spawns : public platform::Behaviour {
protected:
    // Instantiating here puts the failure inside a frame of play, rather than in the test's own
    // call to AddBehaviour.
    void OnFirstFrame() override {
        platform::Service<platform::SceneManager>::Find()->Instantiate("NoSuchThing");
    }
};

TEST_F(GameRootTest, ATemplateThatCannotBeMadeDuringPlayStopsTheRunWithItsMessage) {
    ASSERT_TRUE(game);
    Frames(120);
    game->GetEngine().behaviours.Register<Spawns>("Spawns");
    game->GetEngine().scenes.GetActiveScene()->CreateObject("Spawner").AddBehaviour<Spawns>();
    // The exception must not leave Frame: the game keeps it, and Error hands it out afterwards.
    Frames(1);
    ASSERT_NE(game->Error(), nullptr);
    EXPECT_STREQ(game->Error()->what(), "data/templates/NoSuchThing.json: no such template");
}

TEST(GameClockCheckTest, AWindowFocusedBeforeTheGameIsUpChecksTheClockOnceItIs) {
    // A window gains the focus in its first frames, before the main scene (and
    // the object that checks the clock) exists.
    testing::TempDir dir;
    platform::FakeClock clock{1'767'225'600};
    // Atomic because the server answers on a thread of its own while the test reads the count on
    // this one.
    std::atomic<int> requests{0};
    testing::LocalHttpServer http;
    http.server().Get("/", [&](const httplib::Request&, httplib::Response& response) {
        ++requests;
        // The reply is dated by the same fake clock the game runs on, so the two agree on the
        // time.
        response.set_header("date", platform::DateText::FormatHttpDate(clock.UtcSeconds()));
        response.set_content("ok", "text/plain");
    });
    http.Start();
    std::ofstream(dir / "config.json") << "{\"clockCheckUrl\": \"" << http.Url("/") << "\"}";
    GameOptions options;
    options.dataDir = ZORVIC_DATA_DIR;
    options.configPath = dir / "config.json";
    options.clock = &clock;
    std::string error;
    auto game = Game::Boot(options, error);
    ASSERT_TRUE(game) << error;
    ASSERT_EQ(platform::Service<core::GameData>::Find(), nullptr) << "the focus comes first";
    game->OnApplicationFocus(true);
    // The deadline is in real time because the request goes through a real socket, and the fake
    // clock says nothing of how long that takes.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // GameData does not exist until the main scene is up, so a null service counts as not
    // validated yet.
    auto validated = [] {
        auto* data = platform::Service<core::GameData>::Find();
        return data && data->isValidated.Value();
    };
    while (!validated() && std::chrono::steady_clock::now() < deadline) {
        game->Frame(platform::Time::kFixedStep);
        // A short real pause each frame gives the reply time to arrive, as frames alone would run
        // through far faster than play.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(validated());
    // The early focus is remembered until it can be served and then served once, not once for the
    // focus and again for the start.
    EXPECT_EQ(requests.load(), 1);
}

}  // namespace
}  // namespace zorvic::app
