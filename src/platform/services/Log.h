// Log: the game's information and warning lines, to the console and to a log
// file in the state folder. The texts are fixed by their callers. Errors are
// what the player must act on (a save that cannot be written, a missing font):
// a player's console shows only those, the file everything.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zorvic::platform {

class Log {
public:
    enum class ConsoleLevel { Info, Warning, Error, Off };

    static constexpr std::size_t kFileLimit = 1u << 20;

    // Sends lines to stderr (from the given level up) and, when a folder is given,
    // every line to zorvic.log in it. The file grows to at most maxFileBytes; then
    // it becomes zorvic.1.log (replacing the one before) and a new one starts.
    // Until called, lines go to stderr only.
    static void Init(const std::filesystem::path& stateDir, ConsoleLevel console,
                     std::size_t maxFileBytes = kFileLimit);

    static void Info(std::string_view line);
    static void Warning(std::string_view line);
    static void Error(std::string_view line);

    // The latest lines ("info: ...", "warning: ...", "error: ..."), oldest first; tests read them.
    static std::vector<std::string> Recent();
    static void ClearRecent();
};

}  // namespace zorvic::platform
