// Paths: where the save, the settings and the log live on a player's machine,
// and where the game's own data is: beside the executable, so an installed game
// (bin/zorvic with share/zorvic/) and a build tree (zorvic with its data/ link)
// both find theirs wherever they are moved.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace zorvic::platform {

struct Paths {
    std::filesystem::path saveFile;    // $XDG_DATA_HOME/zorvic/save.db
    std::filesystem::path configFile;  // $XDG_CONFIG_HOME/zorvic/config.json
    std::filesystem::path stateDir;    // $XDG_STATE_HOME/zorvic/ (log, analytics)

    // From the XDG variables, falling back to the usual folders under $HOME.
    static Paths FromEnvironment();

    // The data folder of the running executable: ../share/zorvic from its
    // folder, else data/ in it. Nothing, with where it looked in `error`, when
    // neither holds the scenes.
    static std::optional<std::filesystem::path> GameData(std::string& error);
    // The same search from a given executable.
    static std::optional<std::filesystem::path> GameDataBeside(const std::filesystem::path& executable,
                                                                std::string& error);
};

}  // namespace zorvic::platform
