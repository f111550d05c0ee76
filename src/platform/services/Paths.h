// Paths: where the save, the settings and the log live on a player's machine.
#pragma once

#include <filesystem>

namespace zorvic::platform {

struct Paths {
    std::filesystem::path saveFile;    // $XDG_DATA_HOME/zorvic/save.db
    std::filesystem::path configFile;  // $XDG_CONFIG_HOME/zorvic/config.json
    std::filesystem::path stateDir;    // $XDG_STATE_HOME/zorvic/ (log, analytics)

    // From the XDG variables, falling back to the usual folders under $HOME.
    static Paths FromEnvironment();
};

}  // namespace zorvic::platform
