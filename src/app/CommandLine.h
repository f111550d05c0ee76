// The zorvic command line: subcommands, their options and exit codes.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>

namespace zorvic::app {

struct CommonOptions {
    std::filesystem::path savePath;    // empty: the default save
    std::filesystem::path configPath;  // empty: the default settings
};

// What the program can start beyond the headless commands; the window client
// fills it in, so this layer never depends on it.
struct Frontends {
    std::function<int(const CommonOptions&)> play;
};

int RunCommandLine(int argc, char** argv, const Frontends& frontends);

}  // namespace zorvic::app
