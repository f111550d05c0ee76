#include "client/Play.h"

#include <iostream>
#include <optional>

#include "app/FrameClock.h"
#include "app/Game.h"
#include "app/QuitSignals.h"
#include "client/ClientLoop.h"
#include "client/GameView.h"
#include "client/RunOptionsFrom.h"
#include "client/Window.h"
#include "devtools/AutoPlayer.h"
#include "platform/base/AsciiText.h"
#include "platform/services/ScriptedJoystick.h"
#include "platform/services/Log.h"
#include "platform/services/Paths.h"

namespace zorvic::client {

namespace {

// A timed run plays as `zorvic sim` does: on the fake clock, with seed 0,
// and on an empty save in memory unless --save names one, so it shows what
// sim reports and never stamps the player's save with a made-up date.
app::GameOptions TimedGameOptions(const std::filesystem::path& dataDir, const app::CommonOptions& common,
                                  app::FrameClock& clock) {
    app::GameOptions options;
    options.dataDir = dataDir;
    options.savePath = common.savePath;
    options.configPath =
        common.configPath.empty() ? platform::Paths::FromEnvironment().configFile : common.configPath;
    options.configRequired = !common.configPath.empty();
    options.seed = 0;
    options.clock = &clock.Clock();
    return options;
}

}  // namespace

int Play(const app::CommonOptions& common, const app::PlayOptions& play) {
    // From the start: a quit signal during start-up also ends the game the ordinary way.
    const app::QuitSignals signals;
    std::string error;
    const auto run = RunOptionsFrom(play, error);
    if (!run) {
        std::cerr << "zorvic: " << error << "\n";
        return 1;
    }
    // The display first: without one nothing else (the save included) is touched.
    WindowOptions windowOptions;
    windowOptions.vsync = !run->Timed();
    windowOptions.width = run->size.x;
    windowOptions.height = run->size.y;
    windowOptions.minimumWidth = RunOptions::kMinimumSize.x;
    windowOptions.minimumHeight = RunOptions::kMinimumSize.y;
    auto window = Window::Open(windowOptions, error);
    if (!window) {
        std::cerr << error;
        return 1;
    }
    const auto dataDir = platform::Paths::GameData(error);
    if (!dataDir) {
        std::cerr << "zorvic: " << error << "\n";
        return 2;
    }
    platform::Log::Init(platform::Paths::FromEnvironment().stateDir, platform::Log::ConsoleLevel::Error);

    app::FrameClock clock(run->startTime);
    const app::GameOptions options = run->Timed()
                                         ? TimedGameOptions(*dataDir, common, clock)
                                         : app::PlayerGameOptions(*dataDir, common.savePath, common.configPath);
    bool badData = false;
    auto game = app::Game::Boot(options, error, &badData);
    if (!game) {
        std::cerr << "zorvic: " << error << "\n";
        return badData ? 2 : 1;
    }

    const bool timed = run->Timed();
    GameView view(game->Loop(), game.get(), [&game, &clock, timed](float delta) {
        game->Frame(delta);
        if (timed) clock.FramePlayed();
    });
    view.SetWarning([&game]() -> std::string {
        if (game->SaveProblem().empty()) return {};
        return "The game cannot save: " + game->SaveProblem() +
               ". Play goes on; it keeps trying every second and saves all of it once it can.";
    });
    // A timed run nobody steers plays as sim's does: its simple player holds the stick.
    std::optional<devtools::AutoPlayer> autoPlayer;
    if (timed && !run->script) autoPlayer.emplace(game->Loop());
    ClientLoop loop(*window, view);
    if (!loop.Init(error)) {
        std::cerr << "zorvic: " << error << "\n";
        return 1;
    }
    // A press naming an action the game does not have ends the run once the game is up, as in sim.
    bool pressesChecked = false;
    std::string scriptProblem;
    loop.SetStopCheck([&] {
        if (run->scriptedStick && !pressesChecked && game->Loaded()) {
            pressesChecked = true;
            if (auto problem = run->scriptedStick->CheckPresses(game->Console())) scriptProblem = *problem;
        }
        return app::QuitSignals::Received() != 0 || game->Error() != nullptr || !scriptProblem.empty();
    });
    const int code = loop.Run(*run);
    if (const platform::DataError* failure = game->Error()) {
        std::cerr << "zorvic: " << failure->what() << "\n";
        return 2;
    }
    if (!scriptProblem.empty()) {
        std::cerr << "zorvic: --input: " << platform::ShowControls(play.inputFile->string()) << ": " << scriptProblem
                  << "\n";
        return 1;
    }
    if (const std::string unsaved = game->UnsavedChanges(); !unsaved.empty()) {
        std::cerr << "zorvic: quit with unsaved progress: " << unsaved << " could not be written ("
                  << game->SaveProblem() << ")\n";
        return 1;
    }
    if (const int signal = app::QuitSignals::Received()) return 128 + signal;
    return code;
}

}  // namespace zorvic::client
