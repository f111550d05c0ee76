// The zorvic command line: subcommands, their options and exit codes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace zorvic::app {

struct CommonOptions {
    std::filesystem::path savePath;    // empty: the default save
    std::filesystem::path configPath;  // empty: the default settings
};

// How the window plays: without limits it runs until closed; with a limit it
// plays that many frames (or seconds of game time), then exits, writing a PNG of
// its last frame when asked.
struct PlayOptions {
    std::optional<std::filesystem::path> screenshot;
    std::optional<std::int64_t> frames;
    std::optional<double> seconds;
    std::optional<std::filesystem::path> inputFile;  // scripted joystick segments
    std::optional<std::string> startTime;             // a timed run's fake clock starts here
    std::optional<std::string> size;                  // "WxH" in points
};

// What the program can start beyond the headless commands; the window client
// fills it in, so this layer never depends on it.
struct Frontends {
    std::function<int(const CommonOptions&, const PlayOptions&)> play;
};

int RunCommandLine(int argc, char** argv, const Frontends& frontends);

}  // namespace zorvic::app
