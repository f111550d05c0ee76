// SaveError: why a save could not be opened, read or written, in one line a
// player can act on: what is wrong with which file, and what to do next.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace zorvic::platform {

class SaveError : public std::runtime_error {
public:
    enum class Kind {
        InUse,         // another zorvic holds it
        NotASave,      // another kind of file, or a SQLite file of another program
        Damaged,       // a zorvic save that no longer reads back whole
        TooNew,        // written by a later version of the game
        NoSpace,       // the disk is full
        NoPermission,  // a read-only file, folder or disk
        Other,
    };

    SaveError(Kind kind, const std::string& message) : std::runtime_error(message), kind(kind) {}

    Kind kind;
    // For a damaged save: the healthy copy it can go back to, when there is one.
    std::filesystem::path backup;
};

// A failed file or SQLite operation on `path` as a SaveError: `code` is the
// SQLite result (0 when the failure came from the system alone), `error` the
// system's errno, `doing` what was tried ("cannot be written").
SaveError DescribeSaveFailure(const std::filesystem::path& path, int code, int error, const std::string& doing,
                              const std::string& detail);

}  // namespace zorvic::platform
