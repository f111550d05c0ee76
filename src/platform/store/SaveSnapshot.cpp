#include "platform/store/SaveSnapshot.h"

#include <sqlite3.h>

#include "platform/store/SaveDatabase.h"
#include "platform/store/SaveError.h"
#include "platform/store/SaveFile.h"
#include "platform/store/SqliteStatement.h"

namespace zorvic::platform {

void SaveSnapshot::Read(const std::filesystem::path& path, const std::function<void(const StoreEntry&)>& each) {
    SaveFile file = SaveFile::Open(path, SaveFile::Access::Read);
    if (file.Fresh()) return;
    // With no writer and no log, the file alone is the save: read it as unchanging,
    // which needs neither locks nor the -shm file SQLite would otherwise create.
    // Otherwise SQLite's own read transaction gives the state of the last commit.
    const bool still = file.WritersKeptOut() && !file.HasWriteAheadLog();
    sqlite3* db = nullptr;
    try {
        db = SaveDatabase::Connect(SaveDatabase::Uri(path, still ? "immutable=1" : "mode=ro"), path,
                                   SQLITE_OPEN_READONLY);
        SaveDatabase::Exec(db, path, "BEGIN", "cannot be read");
        if (SaveDatabase::Check(db, path) == SaveDatabase::Content::Save) {
            SaveDatabase::CheckIntact(db, path);
            if (each) {
                SqliteStatement select(db, "SELECT key, value FROM entries ORDER BY key");
                if (!select) SaveDatabase::Fail(db, path, "cannot be read");
                int rc;
                while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
                    if (sqlite3_column_type(select.get(), 1) == SQLITE_INTEGER) {
                        each({select.Text(0), StoreValue(sqlite3_column_int64(select.get(), 1))});
                    } else {
                        each({select.Text(0), select.Text(1)});
                    }
                }
                if (rc != SQLITE_DONE) SaveDatabase::Fail(db, path, "cannot be read");
            }
        }
        SaveDatabase::Exec(db, path, "COMMIT", "cannot be read");
    } catch (...) {
        sqlite3_close(db);
        file.RemoveCreated();
        throw;
    }
    sqlite3_close(db);
}

}  // namespace zorvic::platform
