/*
 * Works out the player's folders from the environment and the game's data folder from the place of
 * the executable. It creates nothing: the player's paths are only composed, while the data folder
 * is returned only if it has a scenes folder in it.
 */
#include "platform/services/Paths.h"

#include <cstdlib>

namespace zorvic::platform {

namespace {

// With XDG_DATA_HOME unset, empty or relative and HOME=/home/me this gives /home/me/.local/share.
// Without HOME the fallback hangs under the current folder.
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

std::optional<std::filesystem::path> Paths::GameData(std::string& error) {
    std::error_code ec;
    // Linux keeps a link to the running program here, so the result does not depend on the current
    // folder or on argv.
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        error = "cannot tell where the zorvic program is (" + ec.message() + "), so its data cannot be found";
        return std::nullopt;
    }
    return GameDataBeside(executable, error);
}

std::optional<std::filesystem::path> Paths::GameDataBeside(const std::filesystem::path& executable,
                                                           std::string& error) {
    const std::filesystem::path folder = executable.parent_path();
    // For /opt/bin/zorvic these are /opt/share/zorvic and then /opt/bin/data; the first that fits
    // wins.
    const std::filesystem::path candidates[] = {folder.parent_path() / "share" / "zorvic", folder / "data"};
    for (const auto& candidate : candidates) {
        std::error_code ec;
        // With an error code, a folder that is absent or unreadable counts as a no instead of
        // throwing.
        if (std::filesystem::is_directory(candidate / "scenes", ec)) return candidate.lexically_normal();
    }
    error = "the game's data is missing: looked for " + (candidates[0] / "scenes").lexically_normal().string() +
            " and " + (candidates[1] / "scenes").lexically_normal().string();
    return std::nullopt;
}

}  // namespace zorvic::platform
