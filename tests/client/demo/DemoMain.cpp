// zorvic_client_demo: the window client over DemoGame (or over a scene file
// shown through GameView), with the same screenshot and timing options as
// `zorvic`.
#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>

#include "DemoGame.h"
#include "client/ClientLoop.h"
#include "client/GameView.h"
#include "client/RunOptionsFrom.h"
#include "platform/Engine.h"

// Reads the options, opens the window, picks the game and runs the loop. Parse errors and help
// leave through CLI11 with its own code, setup failures return 1, and otherwise the loop's result
// is the exit code.
int main(int argc, char** argv) {
    using namespace zorvic::client;
    CLI::App cli{"The window client over a hand-made test scene.", "zorvic_client_demo"};
    std::string screenshot;
    std::string input;
    std::string scene;
    std::string dataDir = ".";
    long frames = 0;
    double seconds = 0;
    cli.add_option("--screenshot", screenshot, "write a PNG of the last frame and exit");
    auto* framesOption = cli.add_option("--frames", frames, "frames to play")->check(CLI::PositiveNumber);
    cli.add_option("--seconds", seconds, "seconds to play")
        ->check(CLI::PositiveNumber)
        ->excludes(framesOption);
    cli.add_option("--input", input, "joystick segments to play")->check(CLI::ExistingFile);
    cli.add_option("--scene", scene, "show a scene of the data folder through the game's own view instead");
    cli.add_option("--data", dataDir, "the data folder of --scene")->check(CLI::ExistingDirectory);
    CLI11_PARSE(cli, argc, argv);

    zorvic::app::PlayOptions play;
    // Only options that were given are copied; the others keep the defaults of PlayOptions.
    if (!screenshot.empty()) play.screenshot = screenshot;
    if (cli.count("--frames")) play.frames = frames;
    if (cli.count("--seconds")) play.seconds = seconds;
    if (!input.empty()) play.inputFile = input;
    std::string error;
    const auto run = RunOptionsFrom(play, error);
    if (!run) {
        std::cerr << "zorvic_client_demo: " << error << "\n";
        return 1;
    }

    WindowOptions options;
    // Timed runs turn vsync off, so they do not wait for the display's refresh.
    options.vsync = !run->Timed();
    auto window = Window::Open(options, error);
    if (!window) {
        std::cerr << error;
        return 1;
    }
    // A scene shown through the game's own view needs only the engine and the
    // view behaviours.
    std::unique_ptr<zorvic::platform::Engine> engine;
    std::unique_ptr<IClientGame> game;
    if (!scene.empty()) {
        engine = std::make_unique<zorvic::platform::Engine>(dataDir);
        if (!engine->scenes.LoadScene(zorvic::platform::SceneManager::ReferenceTo(scene))) {
            const auto& failure = engine->scenes.Error();
            // Prefers the scene manager's own message and falls back to naming the scene.
            std::cerr << "zorvic_client_demo: " << (failure ? failure->what() : "cannot load " + scene)
                      << "\n";
            return 1;
        }
        game = std::make_unique<GameView>(engine->loop, nullptr);
    } else {
        game = std::make_unique<demo::DemoGame>();
    }
    // The loop works on the window and game owned above, so both must outlive it. Init has to
    // succeed before Run.
    ClientLoop loop(*window, *game);
    if (!loop.Init(error)) {
        std::cerr << "zorvic_client_demo: " << error << "\n";
        return 1;
    }
    return loop.Run(*run);
}
