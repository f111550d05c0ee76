// Log: the game's information and warning lines, to the console and to a log
// file in the state folder. The texts are fixed by their callers.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zorvic::platform {

class Log {
public:
    enum class ConsoleLevel { Info, Warning, Off };

    // Sends lines to stderr (from the given level up) and, when a folder is given,
    // to zorvic.log in it. Until called, lines go to stderr only.
    static void Init(const std::filesystem::path& stateDir, ConsoleLevel console);

    static void Info(std::string_view line);
    static void Warning(std::string_view line);

    // The latest lines ("info: ..." / "warning: ..."), oldest first; tests read them.
    static std::vector<std::string> Recent();
    static void ClearRecent();
};

}  // namespace zorvic::platform
