// zorvic_scene_viewer: one scene file of a data folder shown in the window
// through the game's own view (GameView) on the bare engine, with the same
// screenshot and timing options as `zorvic`. For looking at authored models
// and canvases without the rest of the game.
#include <CLI/CLI.hpp>
#include <iostream>

#include "client/ClientLoop.h"
#include "client/GameView.h"
#include "client/RunOptionsFrom.h"
#include "platform/frame/Engine.h"

int main(int argc, char** argv) {
    using namespace zorvic::client;
    CLI::App cli{"Shows a scene of a data folder in the game window.", "zorvic_scene_viewer"};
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
    cli.add_option("--scene", scene, "the scene to show (scenes/NAME.json of the data folder)")->required();
    cli.add_option("--data", dataDir, "the data folder of --scene")->check(CLI::ExistingDirectory);
    CLI11_PARSE(cli, argc, argv);

    zorvic::app::PlayOptions play;
    if (!screenshot.empty()) play.screenshot = screenshot;
    if (cli.count("--frames")) play.frames = frames;
    if (cli.count("--seconds")) play.seconds = seconds;
    if (!input.empty()) play.inputFile = input;
    std::string error;
    const auto run = RunOptionsFrom(play, error);
    if (!run) {
        std::cerr << "zorvic_scene_viewer: " << error << "\n";
        return 1;
    }

    WindowOptions options;
    options.vsync = !run->Timed();
    auto window = Window::Open(options, error);
    if (!window) {
        std::cerr << error;
        return 1;
    }
    // The engine with its own view behaviours is all a scene file needs here.
    zorvic::platform::Engine engine(dataDir);
    if (!engine.scenes.LoadScene(zorvic::platform::SceneManager::ReferenceTo(scene))) {
        const auto& failure = engine.scenes.Error();
        std::cerr << "zorvic_scene_viewer: " << (failure ? failure->what() : "cannot load " + scene) << "\n";
        return 1;
    }
    GameView game(engine.loop, nullptr);
    ClientLoop loop(*window, game);
    if (!loop.Init(error)) {
        std::cerr << "zorvic_scene_viewer: " << error << "\n";
        return 1;
    }
    return loop.Run(*run);
}
