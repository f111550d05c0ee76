#include "client/Play.h"

#include <iostream>

#include "app/Game.h"
#include "app/QuitSignals.h"
#include "client/ClientLoop.h"
#include "client/GameView.h"
#include "client/RunOptionsFrom.h"
#include "client/Window.h"

namespace zorvic::client {

int Play(const app::CommonOptions& common, const app::PlayOptions& play) {
    std::string error;
    const auto run = RunOptionsFrom(play, error);
    if (!run) {
        std::cerr << "zorvic: " << error << "\n";
        return 1;
    }
    // The display first: without one nothing else (the save included) is touched.
    WindowOptions windowOptions;
    windowOptions.vsync = !run->Timed();
    auto window = Window::Open(windowOptions, error);
    if (!window) {
        std::cerr << error;
        return 1;
    }
    bool badData = false;
    auto game = app::Game::Boot(app::PlayerGameOptions(common.savePath, common.configPath), error, &badData);
    if (!game) {
        std::cerr << "zorvic: " << error << "\n";
        return badData ? 2 : 1;
    }

    GameView view(game->Loop(), game.get(), [&game](float delta) { game->Frame(delta); });
    ClientLoop loop(*window, view);
    if (!loop.Init(error)) {
        std::cerr << "zorvic: " << error << "\n";
        return 1;
    }
    app::QuitSignals::Install();
    loop.SetStopCheck([&game] { return app::QuitSignals::Received() != 0 || game->Error() != nullptr; });
    const int code = loop.Run(*run);
    app::QuitSignals::Uninstall();
    if (const platform::DataError* failure = game->Error()) {
        std::cerr << "zorvic: " << failure->what() << "\n";
        return 2;
    }
    return code;
}

}  // namespace zorvic::client
