/*
 * Keeps two numbered copies beside a save and puts one back when the save is damaged. Make builds
 * a copy under a temporary name, syncs it and only then shifts the generations by renaming. Newest
 * picks the first copy that passes SaveSnapshot::Check, and both Explain and Restore rely on it.
 * Restore takes the save's lock, moves the old file and its companions aside and renames a fresh
 * copy of the backup into place, so the backup itself stays.
 */
#include "platform/store/SaveBackups.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/base/DateText.h"
#include "platform/store/SaveDatabase.h"
#include "platform/store/SaveFile.h"
#include "platform/store/SaveSnapshot.h"

namespace zorvic::platform {

namespace {

// Makes a finished file survive a power cut before it replaces anything.
void SyncFile(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// A rename is recorded in the folder, so the folder is synced as well; a bare "save.db" has no
// parent path and stands for the current folder.
void SyncFolder(const std::filesystem::path& path) {
    SyncFile(path.has_parent_path() ? path.parent_path() : std::filesystem::path("."));
}

void Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        // errno is taken at once, before building the error can change it; the 0 says no SQLite
        // code is involved, so errno alone decides the kind.
        const int error = errno;
        throw DescribeSaveFailure(to, 0, error, "cannot be written", std::strerror(error));
    }
}

std::string Written(const std::filesystem::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return "unknown";
    return DateText::FormatIso8601(static_cast<long long>(info.st_mtime));
}

}  // namespace

std::filesystem::path SaveBackups::PathOf(const std::filesystem::path& save, int generation) {
    return save.string() + ".backup-" + std::to_string(generation);
}

void SaveBackups::Make(sqlite3* db, const std::filesystem::path& save) {
    const std::filesystem::path temporary = save.string() + ".backup-new";
    ::unlink(temporary.c_str());  // left by a crash while copying
    sqlite3* copy = nullptr;
    try {
        copy = SaveDatabase::Connect(SaveDatabase::Uri(temporary, ""), temporary,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        sqlite3_backup* backup = sqlite3_backup_init(copy, "main", db, "main");
        if (!backup) SaveDatabase::Fail(copy, temporary, "cannot be written");
        sqlite3_backup_step(backup, -1);
        if (sqlite3_backup_finish(backup) != SQLITE_OK) SaveDatabase::Fail(copy, temporary, "cannot be written");
        // The pages came from a WAL save; the copy stands alone, in one file.
        SaveDatabase::Exec(copy, temporary, "PRAGMA journal_mode=DELETE", "cannot be written");
        sqlite3_close(copy);
        // Cleared so that the handler below does not close the connection twice; closing null does
        // nothing.
        copy = nullptr;
        SyncFile(temporary);
        const auto newest = PathOf(save, 1);
        // Oldest first: 1 moves onto 2 before the new copy takes 1. After a crash between the two
        // renames only 2 exists, and Newest finds it by skipping the missing 1.
        if (SaveFile::Exists(newest)) Rename(newest, PathOf(save, 2));
        Rename(temporary, newest);
        SyncFolder(save);
    } catch (...) {
        sqlite3_close(copy);
        ::unlink(temporary.c_str());
        throw;
    }
}

std::optional<std::filesystem::path> SaveBackups::Newest(const std::filesystem::path& save) {
    for (int generation = 1; generation <= kGenerations; ++generation) {
        const auto path = PathOf(save, generation);
        if (!SaveFile::Exists(path)) continue;
        try {
            SaveSnapshot::Check(path);
            return path;
        } catch (const SaveError&) {
            // A copy that is damaged itself is no way back; try the older one.
        }
    }
    return std::nullopt;
}

SaveError SaveBackups::Explain(const SaveError& error, const std::filesystem::path& save) {
    // Only damage is answered with a backup; a full disk, a lock or missing rights would not be
    // cured by going back.
    if (error.kind != SaveError::Kind::Damaged) return error;
    const auto copy = Newest(save);
    if (!copy) return SaveError(error.kind, std::string(error.what()) + "; there is no copy of an earlier state");
    SaveError explained(error.kind, std::string(error.what()) + "; a copy of the last good save, from " +
                                        Written(*copy) + ", is " + copy->string());
    explained.backup = *copy;
    return explained;
}

std::filesystem::path SaveBackups::Restore(const std::filesystem::path& save, bool evenIfHealthy) {
    if (!evenIfHealthy && SaveFile::Exists(save)) {
        bool healthy = true;
        try {
            SaveSnapshot::Check(save);
        } catch (const SaveError& e) {
            // A save in use could not be judged, so it is left alone; other SaveErrors count as
            // unhealthy and let the restore go on.
            if (e.kind == SaveError::Kind::InUse) throw;
            healthy = false;
        }
        if (healthy) {
            throw SaveError(SaveError::Kind::Other,
                            save.string() + " is a healthy save; add --force to replace it with its backup");
        }
    }
    const auto copy = Newest(save);
    if (!copy) throw SaveError(SaveError::Kind::Other, "there is no healthy backup of " + save.string());
    // Held until the copy is in place, so no game opens the save half-way.
    SaveFile lock = SaveFile::Open(save, SaveFile::Access::Replace);
    // Copied to a temporary name in the same folder, so a failed copy leaves the save untouched
    // and the last step is a rename.
    const std::filesystem::path temporary = save.string() + ".restore-new";
    std::error_code ec;
    std::filesystem::copy_file(*copy, temporary, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) {
        ::unlink(temporary.c_str());
        throw DescribeSaveFailure(temporary, 0, ec.value(), "cannot be written", ec.message());
    }
    SyncFile(temporary);
    const std::filesystem::path damaged = save.string() + ".damaged";
    // Clears what an earlier restore moved aside, so its old log cannot end up beside the file
    // about to take the ".damaged" name.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) ::unlink((damaged.string() + suffix).c_str());
    // The old companions go with the old file: a log left beside the copy would be played into it.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        const std::filesystem::path companion = save.string() + suffix;
        if (SaveFile::Exists(companion)) Rename(companion, damaged.string() + suffix);
    }
    if (SaveFile::Exists(save)) Rename(save, damaged);
    Rename(temporary, save);
    SyncFolder(save);
    return *copy;
}

}  // namespace zorvic::platform
