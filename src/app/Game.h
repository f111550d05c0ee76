// Game: the composition root of one run. It owns every service (the save, the
// clock, the random source, the settings, analytics, web requests, the debug
// console and the engine), registers them and the game's types, opens the
// start scene and runs frames; the start scene's loader brings up the main and
// world scenes. The window and `zorvic sim` both drive it.
//
// The item configuration (data/items.json; none for data without it) is a
// service of the run too.
// The trigger zones and the navigation grid (data/navigation/world.json; an
// open grid when the data has none) are services of the run, set before any
// scene object exists. Each frame: web requests are polled (with the input),
// trigger zones are evaluated before the update systems, the engine steps the
// navigation agents and then the animators after the late-update ones, and at
// the end of the frame the save is flushed once kFlushInterval of play has
// passed (kRetryInterval after the start and while flushes fail). Pause, focus
// loss and quit raise the game's stop event and then flush (and write the
// player's changed preferences back to the settings); quit happens once.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/ApplicationEvents.h"
#include "core/GameSettings.h"
#include "core/RunSummary.h"
#include "core/SoundQueue.h"
#include "items/ItemConfig.h"
#include "platform/base/DataError.h"
#include "platform/frame/Engine.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/services/DebugConsole.h"
#include "platform/services/IAnalytics.h"
#include "platform/services/IClock.h"
#include "platform/services/Random.h"
#include "platform/services/WebClient.h"
#include "platform/store/IKeyValueStore.h"
#include "platform/triggers/TriggerWorld.h"
#include "stats/StatsData.h"

namespace zorvic::platform {
class SqliteKeyValueStore;
}

namespace zorvic::app {

struct GameOptions {
    std::filesystem::path dataDir;     // scenes and templates
    std::filesystem::path savePath;    // empty: a store in memory, nothing kept
    std::filesystem::path configPath;  // empty, or absent when not required: the default settings
    bool configRequired = false;       // named by the player (--config): it must exist
    std::filesystem::path stateDir;    // where analytics go; empty: kept in memory
    std::uint64_t seed = 0;
    platform::IClock* clock = nullptr;  // empty: the system clock
    std::string startScene = "start";
    // The player's preferences (volume, zoom, ...) are written back to the
    // settings file when the game pauses, loses focus or quits. Headless and
    // timed runs leave the player's settings alone.
    bool keepPreferences = false;
};

// A player's run: the game's data, the save, settings and state folder of
// platform::Paths unless given, a fresh seed.
GameOptions PlayerGameOptions(const std::filesystem::path& dataDir, const std::filesystem::path& savePath,
                              const std::filesystem::path& configPath);

class Game : public IApplicationEvents {
public:
    // Seconds of play (unscaled) between two flushes of the save: what a crash
    // can lose at most. Every flush is a commit the disk must sync; a few
    // keys (the mines' clocks, the play time) change every second, so the
    // interval alone sets how often the disk is woken.
    static constexpr double kFlushInterval = 10.0;
    // The first flush of a run, and the next one while flushes fail (a full
    // disk), come this soon: a save that cannot be written shows at once, and
    // the warning goes as soon as the player has made room.
    static constexpr double kRetryInterval = 1.0;

    // nullptr, with the reason in error, when the settings, the save or the
    // start scene cannot be used; badData tells the last apart.
    static std::unique_ptr<Game> Boot(const GameOptions& options, std::string& error,
                                      bool* badData = nullptr);
    ~Game() override;
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    void Frame(float unscaledDeltaTime);

    // The first scene or template that failed to load, or that a frame could
    // not make; the run stops on it. nullptr while all is well.
    const platform::DataError* Error() const;
    // The game is up: its data is there and no scene is loading any more, so
    // the debug console holds every action the game offers.
    bool Loaded() const;
    platform::DebugConsole& Console() { return console_; }

    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;
    bool IsQuitting() const { return engine_->application.IsQuitting(); }

    // Writes every pending change. A save that cannot be written (disk full, a
    // file locked by another program) is reported once and tried again at the
    // next flush; nothing is lost while the game runs.
    void Flush();
    // Writes the preferences to the settings file when they changed (and the
    // run keeps them); a failure is logged and tried again next time.
    void SavePreferences();
    // While flushes fail: why, in one line. Empty when everything is written.
    const std::string& SaveProblem() const { return saveProblem_; }
    // What a failed flush left unwritten: "3 changes (choppedTrees, Wood, player_exp)".
    std::string UnsavedChanges() const;

    platform::Engine& GetEngine() { return *engine_; }
    platform::GameLoop& Loop() { return engine_->loop; }
    platform::NavigationWorld& Navigation() { return *navigation_; }
    platform::IKeyValueStore& Store() { return *store_; }
    platform::WebClient& Web() { return web_; }
    core::RunSummary& Summary() { return summary_; }
    // What the game raised for the window to play.
    core::SoundQueue& Sounds() { return sounds_; }
    const core::GameSettings& Settings() const { return settings_; }

private:
    Game() = default;
    bool Start(const GameOptions& options, std::string& error, bool& badData);
    bool LoadNavigation(const std::filesystem::path& dataDir, std::string& error);
    bool LoadItemConfig(const std::filesystem::path& dataDir, std::string& error);
    // data/stats.json, the display data of the stats, when the data has it.
    bool LoadStatsData(const std::filesystem::path& dataDir, std::string& error);

    std::unique_ptr<platform::IKeyValueStore> store_;
    platform::SqliteKeyValueStore* save_ = nullptr;  // store_ when it is a save file
    platform::SystemClock systemClock_;
    platform::IClock* clock_ = &systemClock_;
    platform::Random random_;
    core::GameSettings settings_;
    std::filesystem::path settingsPath_;  // empty: preferences are not kept
    core::GameSettings::Preferences savedPreferences_;
    std::unique_ptr<platform::IAnalytics> analytics_;
    platform::WebClient web_;
    platform::DebugConsole console_;
    core::RunSummary summary_;
    core::SoundQueue sounds_;
    // Outlive the engine: objects leave them as their scenes go.
    platform::TriggerWorld triggers_;
    std::unique_ptr<platform::NavigationWorld> navigation_;
    std::optional<items::ItemConfig> itemConfig_;
    std::optional<stats::StatsData> statsData_;
    std::unique_ptr<platform::Engine> engine_;
    std::vector<platform::Subscription> steps_;  // the game's own steps in the engine's frame
    std::optional<platform::DataError> frameError_;
    double sinceFlush_ = 0;
    double flushInterval_ = kRetryInterval;  // play until the next periodic flush
    std::string saveProblem_;
};

}  // namespace zorvic::app
