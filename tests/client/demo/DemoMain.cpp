// zorvic_client_demo: the window client over DemoGame, with the same
// screenshot and timing options as `zorvic`.
#include <CLI/CLI.hpp>
#include <iostream>

#include "DemoGame.h"
#include "client/ClientLoop.h"
#include "client/RunOptionsFrom.h"

int main(int argc, char** argv) {
    using namespace zorvic::client;
    CLI::App cli{"The window client over a hand-made test scene.", "zorvic_client_demo"};
    RunOptions run;
    std::string screenshot;
    long frames = 0;
    double seconds = 0;
    bool walk = false;
    cli.add_option("--screenshot", screenshot, "write a PNG of the last frame and exit");
    auto* framesOption = cli.add_option("--frames", frames, "frames to play")->check(CLI::PositiveNumber);
    cli.add_option("--seconds", seconds, "seconds to play")
        ->check(CLI::PositiveNumber)
        ->excludes(framesOption);
    cli.add_flag("--walk", walk, "walk right for the first second instead of chopping");
    CLI11_PARSE(cli, argc, argv);
    if (!screenshot.empty()) run.screenshot = screenshot;
    if (cli.count("--frames")) run.frames = frames;
    if (cli.count("--seconds")) run.seconds = seconds;
    if (walk) run.script = [](double t) { return t < 1.0 ? glm::vec2(1.0f, 0.0f) : glm::vec2(0.0f); };

    std::string error;
    WindowOptions options;
    options.vsync = !run.Timed();
    auto window = Window::Open(options, error);
    if (!window) {
        std::cerr << error;
        return 1;
    }
    demo::DemoGame game;
    ClientLoop loop(*window, game);
    if (!loop.Init(error)) {
        std::cerr << "zorvic_client_demo: " << error << "\n";
        return 1;
    }
    return loop.Run(run);
}
