#include "app/Game.h"

#include <random>

#include "app/GameTypes.h"
#include "platform/JsonLinesAnalytics.h"
#include "platform/MemoryAnalytics.h"
#include "platform/MemoryKeyValueStore.h"
#include "platform/Paths.h"
#include "platform/Service.h"
#include "platform/SqliteKeyValueStore.h"
#include "platform/Time.h"

namespace zorvic::app {

using platform::Service;

std::unique_ptr<Game> Game::Boot(const GameOptions& options, std::string& error, bool* badData) {
    std::unique_ptr<Game> game(new Game());
    bool data = false;
    const bool started = game->Start(options, error, data);
    if (badData) *badData = data;
    if (!started) return nullptr;
    return game;
}

bool Game::Start(const GameOptions& options, std::string& error, bool& badData) {
    if (!options.configPath.empty()) {
        auto loaded = core::GameSettings::Load(options.configPath);
        if (!loaded.settings) {
            error = loaded.error;
            return false;
        }
        settings_ = *loaded.settings;
    }
    if (options.savePath.empty()) {
        store_ = std::make_unique<platform::MemoryKeyValueStore>();
    } else {
        try {
            store_ = platform::SqliteKeyValueStore::Open(options.savePath);
        } catch (const platform::SaveError& e) {
            error = e.what();
            return false;
        }
    }
    if (options.clock) clock_ = options.clock;
    random_.Seed(options.seed);
    if (options.stateDir.empty()) {
        analytics_ = std::make_unique<platform::MemoryAnalytics>();
    } else {
        analytics_ = std::make_unique<platform::JsonLinesAnalytics>(options.stateDir, *clock_);
    }

    Service<platform::IKeyValueStore>::Set(store_.get());
    Service<platform::IClock>::Set(clock_);
    Service<platform::Random>::Set(&random_);
    Service<core::GameSettings>::Set(&settings_);
    Service<platform::IAnalytics>::Set(analytics_.get());
    Service<platform::WebClient>::Set(&web_);
    Service<platform::DebugConsole>::Set(&console_);
    Service<core::RunSummary>::Set(&summary_);

    engine_ = std::make_unique<platform::Engine>(options.dataDir);
    RegisterGameTypes(engine_->behaviours, engine_->systems);
    engine_->loop.AddStep(platform::GameLoop::Phase::Input, [this] { web_.Poll(); });
    engine_->loop.AddStep(platform::GameLoop::Phase::EndOfFrame, [this] {
        sinceFlush_ += platform::Time::unscaledDeltaTime;
        if (sinceFlush_ >= 1.0) Flush();
    });

    if (!engine_->scenes.LoadScene(platform::SceneManager::ReferenceTo(options.startScene))) {
        error = engine_->scenes.Error() ? engine_->scenes.Error()->what() : "the start scene did not load";
        badData = true;
        return false;
    }
    return true;
}

Game::~Game() {
    // The scenes go while every service is still there; what their objects
    // write on the way out is kept.
    engine_.reset();
    if (store_) store_->Flush();
    Service<core::RunSummary>::Unset(&summary_);
    Service<platform::DebugConsole>::Unset(&console_);
    Service<platform::WebClient>::Unset(&web_);
    Service<platform::IAnalytics>::Unset(analytics_.get());
    Service<core::GameSettings>::Unset(&settings_);
    Service<platform::Random>::Unset(&random_);
    Service<platform::IClock>::Unset(clock_);
    Service<platform::IKeyValueStore>::Unset(store_.get());
}

GameOptions PlayerGameOptions(const std::filesystem::path& savePath,
                              const std::filesystem::path& configPath) {
    const platform::Paths paths = platform::Paths::FromEnvironment();
    GameOptions options;
    options.dataDir = ZORVIC_DATA_DIR;
    options.savePath = savePath.empty() ? paths.saveFile : savePath;
    options.configPath = configPath.empty() ? paths.configFile : configPath;
    options.stateDir = paths.stateDir;
    options.seed = std::random_device{}();
    return options;
}

void Game::Frame(float unscaledDeltaTime) {
    try {
        engine_->Frame(unscaledDeltaTime);
    } catch (const platform::DataError& error) {
        // A template made during play that does not build: stop with its message, not a crash.
        if (!frameError_) frameError_ = error;
    }
}

const platform::DataError* Game::Error() const {
    if (engine_->scenes.Error()) return &*engine_->scenes.Error();
    return frameError_ ? &*frameError_ : nullptr;
}

void Game::Flush() {
    sinceFlush_ = 0;
    store_->Flush();
}

void Game::OnApplicationPause(bool paused) {
    engine_->application.Pause(paused);
    if (paused) Flush();
}

void Game::OnApplicationFocus(bool focused) {
    engine_->application.Focus(focused);
    if (!focused) Flush();
}

void Game::OnApplicationQuit() {
    if (engine_->application.IsQuitting()) return;
    engine_->application.Quit();
    Flush();
}

}  // namespace zorvic::app
