/*
 * Builds one run of the game, drives its frames and keeps its save and preferences written. Boot
 * makes a Game and Start fills it in a fixed order: settings, save, clock, random source and
 * analytics, then the services and data files, then the engine and the start scene, so that scene
 * objects find the services registered. From then on the engine's loop calls back into the steps
 * added here, the last of which decides when to flush. Periodic, pause, focus and quit flushes all
 * go through Flush, which also sets how soon the next periodic one comes. Destruction takes the
 * scenes down first and the services after them.
 */
#include "app/Game.h"

#include <nlohmann/json.hpp>
#include <random>

#include "app/GameRegistration.h"
#include "app/SaveProblem.h"
#include "core/GameData.h"
#include "platform/base/Service.h"
#include "platform/base/JsonText.h"
#include "platform/base/TextFile.h"
#include "platform/base/Time.h"
#include "platform/services/JsonLinesAnalytics.h"
#include "platform/services/Log.h"
#include "platform/services/MemoryAnalytics.h"
#include "platform/services/Paths.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "platform/store/SaveBackups.h"
#include "platform/store/SqliteKeyValueStore.h"

namespace zorvic::app {

using platform::Service;

namespace {
constexpr float kOpenGroundHalf = 64;  // the open grid reaches this far from the origin
constexpr std::size_t kKeptAnalyticsEvents = 64;  // of an in-memory sink: the latest only
}  // namespace

// The constructor is private, so make_unique cannot be used here. When Start fails, the
// half-filled Game is destroyed on return, so the destructor has to cope with members that were
// not set yet. badData is written on failure as well as success.
std::unique_ptr<Game> Game::Boot(const GameOptions& options, std::string& error, bool* badData) {
    std::unique_ptr<Game> game(new Game());
    bool data = false;
    const bool started = game->Start(options, error, data);
    if (badData) *badData = data;
    if (!started) return nullptr;
    return game;
}

// badData is set only for the navigation, item, stats and scene failures; a settings or save
// failure leaves it false, so the caller can tell broken game data from a problem with the
// player's own files.
bool Game::Start(const GameOptions& options, std::string& error, bool& badData) {
    if (!options.configPath.empty()) {
        auto loaded = core::GameSettings::Load(options.configPath, options.configRequired);
        if (!loaded.settings) {
            error = loaded.error;
            return false;
        }
        settings_ = *loaded.settings;
    }
    // Without keepPreferences the path stays empty, which makes SavePreferences return at once.
    if (options.keepPreferences) settingsPath_ = options.configPath;
    // The baseline SavePreferences compares with: equal preferences mean there is nothing to
    // write.
    savedPreferences_ = settings_.preferences;
    if (options.savePath.empty()) {
        store_ = std::make_unique<platform::MemoryKeyValueStore>();
    } else {
        try {
            auto save = platform::SqliteKeyValueStore::Open(options.savePath);
            // store_ owns the save; save_ is a plain pointer to the same object, taken before the
            // move empties the local one. It stays null for a store in memory, which
            // UnsavedChanges relies on.
            save_ = save.get();
            store_ = std::move(save);
        } catch (const platform::SaveError& e) {
            error = app::SaveProblem(e, options.savePath);
            return false;
        }
        // The backup is made before a scene of this run can write to the save. A save with nothing
        // in it gets none.
        if (save_->Size() > 0) {
            try {
                platform::SaveBackups::Make(save_->Database(), save_->Path());
            } catch (const platform::SaveError& e) {
                // No copy this time; the older ones stay and play goes on.
                platform::Log::Error(std::string("no backup of the save made: ") + e.what());
            }
        }
    }
    if (options.clock) clock_ = options.clock;
    random_.Seed(options.seed);
    if (options.stateDir.empty()) {
        // Nobody reads these events back: keep a few for a debugger, so a
        // long headless run does not grow with them.
        analytics_ = std::make_unique<platform::MemoryAnalytics>(kKeptAnalyticsEvents);
    } else {
        analytics_ = std::make_unique<platform::JsonLinesAnalytics>(options.stateDir, *clock_);
    }

    // The registrations hold addresses of what this Game owns, so the destructor has to undo them
    // before the members go.
    Service<platform::IKeyValueStore>::Set(store_.get());
    Service<platform::IClock>::Set(clock_);
    Service<platform::Random>::Set(&random_);
    Service<core::GameSettings>::Set(&settings_);
    Service<platform::IAnalytics>::Set(analytics_.get());
    Service<platform::WebClient>::Set(&web_);
    Service<platform::DebugConsole>::Set(&console_);
    Service<core::RunSummary>::Set(&summary_);
    Service<core::SoundQueue>::Set(&sounds_);
    if (!LoadNavigation(options.dataDir, error)) {
        badData = true;
        return false;
    }
    if (!LoadItemConfig(options.dataDir, error)) {
        badData = true;
        return false;
    }
    // Without items.json the load succeeds but itemConfig_ stays empty, and then no service is
    // registered. The stats below work the same way.
    if (itemConfig_) Service<items::ItemConfig>::Set(&*itemConfig_);
    if (!LoadStatsData(options.dataDir, error)) {
        badData = true;
        return false;
    }
    if (statsData_) Service<stats::StatsData>::Set(&*statsData_);
    Service<platform::TriggerWorld>::Set(&triggers_);
    // The engine steps the agents, just before its animators.
    Service<platform::NavigationWorld>::Set(navigation_.get());

    engine_ = std::make_unique<platform::Engine>(options.dataDir);
    RegisterGameTypes(engine_->behaviours, engine_->systems);
    steps_.push_back(engine_->loop.AddStep(platform::GameLoop::Phase::Input, [this] { web_.Poll(); }));
    steps_.push_back(
        engine_->loop.AddStep(platform::GameLoop::Phase::Triggers, [this] { triggers_.Step(); }));
    steps_.push_back(engine_->loop.AddStep(platform::GameLoop::Phase::EndOfFrame, [this] {
        // Unscaled time, so slowing or stopping game time does not hold back the save. A run
        // starts with an interval of 1 s; after a flush that succeeds it is 10 s.
        sinceFlush_ += platform::Time::unscaledDeltaTime;
        if (sinceFlush_ >= flushInterval_) Flush();
    }));

    // Success here does not mean that loading is over: Loaded tells when the scenes are idle, and
    // a later failure shows through Error.
    if (!engine_->scenes.LoadScene(platform::SceneManager::ReferenceTo(options.startScene))) {
        error = engine_->scenes.Error() ? engine_->scenes.Error()->what() : "the start scene did not load";
        badData = true;
        return false;
    }
    return true;
}

bool Game::LoadNavigation(const std::filesystem::path& dataDir, std::string& error) {
    const std::filesystem::path path = dataDir / "navigation" / "world.json";
    // Named in messages the way the scene loader names its files.
    const std::string shown = platform::DataFileName(dataDir, "navigation/world.json");
    if (platform::NothingAt(path)) {
        // Data without a grid (a tool's or a test's) walks on open ground.
        platform::Log::Info("Navigation: no " + shown + ", the ground is open");
        // The grid starts at (-64, -64) and has 4 * 64 = 256 cells of 0.5 a side, 128 in all, so
        // it ends at 64 and the origin lies in the middle.
        navigation_ = std::make_unique<platform::NavigationWorld>(
            platform::NavGrid(platform::Vector2(-kOpenGroundHalf, -kOpenGroundHalf), 0.5f,
                              static_cast<int>(4 * kOpenGroundHalf), static_cast<int>(4 * kOpenGroundHalf)));
        return true;
    }
    platform::JsonFault fault;
    const std::optional<nlohmann::json> data = platform::JsonText::ReadFile(path, fault, platform::kTextFileLimit);
    if (!data) {
        error = platform::JsonText::Describe(shown, fault);
        return false;
    }
    // The file was readable JSON; FromJson can still refuse its content, and its message already
    // has the shown name.
    try {
        navigation_ = std::make_unique<platform::NavigationWorld>(platform::NavGrid::FromJson(*data, shown));
    } catch (const platform::DataError& e) {
        error = e.what();
        return false;
    }
    return true;
}

bool Game::LoadItemConfig(const std::filesystem::path& dataDir, std::string& error) {
    // Named the way the scene loader names its files.
    const std::string shown = platform::DataFileName(dataDir, "items.json");
    if (platform::NothingAt(dataDir / "items.json")) {
        // Data without items (a tool's or a test's): the hero owns nothing and nothing drops.
        platform::Log::Info("Items: no " + shown + ", no items in this run");
        return true;
    }
    std::string problem;
    itemConfig_ = items::ItemConfig::Load(dataDir / "items.json", problem);
    if (!itemConfig_) {
        // The loader's message may begin with the full path, which is swapped for the shown name:
        // "/g/items.json: bad id" becomes the shown name and ": bad id". A message without that
        // start gets the shown name put in front.
        const std::string full = (dataDir / "items.json").string();
        error = problem.starts_with(full) ? shown + problem.substr(full.size()) : shown + ": " + problem;
        return false;
    }
    return true;
}

// Follows LoadItemConfig: a missing file is a success that leaves statsData_ empty, while a file
// that is there but does not load ends the start.
bool Game::LoadStatsData(const std::filesystem::path& dataDir, std::string& error) {
    const std::string shown = platform::DataFileName(dataDir, "stats.json");
    if (platform::NothingAt(dataDir / "stats.json")) {
        platform::Log::Info("Stats: no " + shown + ", stats show by their names");
        return true;
    }
    std::string problem;
    statsData_ = stats::StatsData::Load(dataDir / "stats.json", problem);
    if (!statsData_) {
        const std::string full = (dataDir / "stats.json").string();
        error = problem.starts_with(full) ? shown + problem.substr(full.size()) : shown + ": " + problem;
        return false;
    }
    return true;
}

Game::~Game() {
    // The scenes go while every service is still there; what their objects
    // write on the way out is kept.
    engine_.reset();
    // store_ is still null when Start failed on the settings or on opening the save.
    if (store_) Flush();
    Service<platform::NavigationWorld>::Unset(navigation_.get());
    Service<platform::TriggerWorld>::Unset(&triggers_);
    // An empty optional has no value whose address could be given, so it is tested first.
    if (itemConfig_) Service<items::ItemConfig>::Unset(&*itemConfig_);
    Service<core::SoundQueue>::Unset(&sounds_);
    if (statsData_) Service<stats::StatsData>::Unset(&*statsData_);
    Service<core::RunSummary>::Unset(&summary_);
    Service<platform::DebugConsole>::Unset(&console_);
    Service<platform::WebClient>::Unset(&web_);
    Service<platform::IAnalytics>::Unset(analytics_.get());
    Service<core::GameSettings>::Unset(&settings_);
    Service<platform::Random>::Unset(&random_);
    Service<platform::IClock>::Unset(clock_);
    Service<platform::IKeyValueStore>::Unset(store_.get());
}

GameOptions PlayerGameOptions(const std::filesystem::path& dataDir, const std::filesystem::path& savePath,
                              const std::filesystem::path& configPath) {
    const platform::Paths paths = platform::Paths::FromEnvironment();
    GameOptions options;
    options.dataDir = dataDir;
    options.savePath = savePath.empty() ? paths.saveFile : savePath;
    options.configPath = configPath.empty() ? paths.configFile : configPath;
    // Only a path the caller gave must exist; the default settings file may be absent, and the
    // default settings then apply.
    options.configRequired = !configPath.empty();
    options.stateDir = paths.stateDir;
    options.seed = std::random_device{}();
    options.keepPreferences = true;
    return options;
}

// The first DataError is kept and later ones are dropped. Nothing stops by itself: the caller has
// to look at Error after a frame. Exceptions of other types pass through to the caller.
void Game::Frame(float unscaledDeltaTime) {
    try {
        engine_->Frame(unscaledDeltaTime);
    } catch (const platform::DataError& error) {
        // A template made during play that does not build: stop with its message, not a crash.
        if (!frameError_) frameError_ = error;
    }
}

bool Game::Loaded() const {
    // Start does not register GameData, so this stays false until something else has done so, even
    // when no scene is loading.
    return Service<core::GameData>::Find() != nullptr && !engine_->scenes.IsBusy();
}

// A scene loader's error goes before one kept by Frame. The pointer leads into the engine or this
// Game, so it must not outlive them.
const platform::DataError* Game::Error() const {
    if (engine_->scenes.Error()) return &*engine_->scenes.Error();
    return frameError_ ? &*frameError_ : nullptr;
}

void Game::Flush() {
    // Reset before the attempt, so a flush from pause or quit also restarts the interval, and a
    // failed one waits a full retry interval.
    sinceFlush_ = 0;
    try {
        store_->Flush();
        if (!saveProblem_.empty()) platform::Log::Info("save written again");
        saveProblem_.clear();
        flushInterval_ = kFlushInterval;
    } catch (const platform::SaveError& e) {
        flushInterval_ = kRetryInterval;
        // The writes stay pending and go with the next flush; play goes on.
        if (saveProblem_.empty()) platform::Log::Error(std::string("save not written, will retry: ") + e.what());
        saveProblem_ = e.what();
    }
}

void Game::SavePreferences() {
    if (settingsPath_.empty() || settings_.preferences == savedPreferences_) return;
    std::string error;
    if (settings_.SavePreferences(settingsPath_, error)) {
        // The baseline moves only after a successful write, so a failure leaves the difference in
        // place and the next call tries again.
        savedPreferences_ = settings_.preferences;
    } else {
        platform::Log::Error("settings not written: " + error);
    }
}

std::string Game::UnsavedChanges() const {
    if (!save_ || save_->PendingWrites() == 0) return {};
    // With 7 writes pending the text is "7 changes (", five keys and ", ...)"; with one it is "1
    // change (Wood)".
    constexpr std::size_t kNamed = 5;
    const std::size_t count = save_->PendingWrites();
    std::string text = std::to_string(count) + (count == 1 ? " change (" : " changes (");
    const auto keys = save_->PendingKeys(kNamed);
    for (std::size_t i = 0; i < keys.size(); ++i) text += (i ? ", " : "") + keys[i];
    return text + (count > kNamed ? ", ...)" : ")");
}

void Game::OnApplicationPause(bool paused) {
    // The engine hears of the pause before the flush, so what its listeners write goes into the
    // same flush. Resuming writes nothing.
    engine_->application.Pause(paused);
    if (paused) {
        Flush();
        SavePreferences();
    }
}

void Game::OnApplicationFocus(bool focused) {
    engine_->application.Focus(focused);
    if (!focused) {
        Flush();
        SavePreferences();
    }
}

void Game::OnApplicationQuit() {
    // Makes a second quit do nothing. What the scenes write later, as they are taken down, is left
    // to the destructor's flush.
    if (engine_->application.IsQuitting()) return;
    engine_->application.Quit();
    Flush();
    SavePreferences();
}

}  // namespace zorvic::app
