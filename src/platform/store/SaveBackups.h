// SaveBackups: copies of the last good save beside it, so a save damaged later
// (a failing disk, a copy gone wrong) is never the end of a player's progress.
// Generation 1 ("save.db.backup-1") is the newest, generation 2 the one before.
// Each is a whole SQLite file of its own, made with SQLite's backup interface
// and put in place by a rename, so a crash while copying keeps the old ones.
#pragma once

#include <filesystem>
#include <optional>

#include "platform/store/SaveError.h"

struct sqlite3;

namespace zorvic::platform {

class SaveBackups {
public:
    static constexpr int kGenerations = 2;

    static std::filesystem::path PathOf(const std::filesystem::path& save, int generation);

    // Copies the last commit of the open save `db` as generation 1; the former
    // generation 1 becomes 2. Throws SaveError (the older copies are kept then).
    static void Make(sqlite3* db, const std::filesystem::path& save);

    // The newest copy that is a healthy save.
    static std::optional<std::filesystem::path> Newest(const std::filesystem::path& save);

    // A damaged-save error that also names the copy to go back to, when there is one.
    static SaveError Explain(const SaveError& error, const std::filesystem::path& save);

    // Puts the newest healthy copy in the save's place; the save it replaces, with
    // its companions, moves to "save.db.damaged". Refuses a save that is healthy
    // unless `evenIfHealthy`. The copy used, or throws SaveError.
    static std::filesystem::path Restore(const std::filesystem::path& save, bool evenIfHealthy);
};

}  // namespace zorvic::platform
