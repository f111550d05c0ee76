#include "platform/services/Paths.h"

#include <cstdlib>

namespace zorvic::platform {

namespace {

std::filesystem::path BaseDir(const char* variable, const char* fallbackUnderHome) {
    const char* value = std::getenv(variable);
    // The XDG rules ignore relative paths.
    if (value && *value && std::filesystem::path(value).is_absolute()) return value;
    const char* home = std::getenv("HOME");
    std::filesystem::path base =
        (home && *home) ? std::filesystem::path(home) : std::filesystem::current_path();
    return base / fallbackUnderHome;
}

}  // namespace

Paths Paths::FromEnvironment() {
    Paths paths;
    paths.saveFile = BaseDir("XDG_DATA_HOME", ".local/share") / "zorvic" / "save.db";
    paths.configFile = BaseDir("XDG_CONFIG_HOME", ".config") / "zorvic" / "config.json";
    paths.stateDir = BaseDir("XDG_STATE_HOME", ".local/state") / "zorvic";
    return paths;
}

}  // namespace zorvic::platform
