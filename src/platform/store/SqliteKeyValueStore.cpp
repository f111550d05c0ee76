/*
 * Holds the whole save in a hash map filled once by Load, and writes changes back to SQLite in
 * batches. Setters change the map and queue the entry in dirty_; Commit writes the queue in one
 * transaction and empties it only once that has gone through, so a failed flush can be tried
 * again. Open checks an existing save before it changes it. ReplaceAll goes the other way,
 * database first and map second.
 */
#include "platform/store/SqliteKeyValueStore.h"

#include <sqlite3.h>

#include <algorithm>

#include "platform/base/TextFile.h"
#include "platform/services/Log.h"
#include "platform/store/SaveBackups.h"
#include "platform/store/SaveDatabase.h"
#include "platform/store/SaveError.h"
#include "platform/store/SqliteStatement.h"

namespace zorvic::platform {

namespace {

constexpr const char* kWrite = "INSERT OR REPLACE INTO entries(key, value) VALUES(?, ?)";
constexpr const char* kWriting = "cannot be written";

}  // namespace

std::unique_ptr<SqliteKeyValueStore> SqliteKeyValueStore::Open(const std::filesystem::path& path) {
    if (const std::string problem = MakeFolderFor(path); !problem.empty()) {
        throw SaveError(SaveError::Kind::Other, path.string() + " cannot be written: " + problem);
    }
    SaveFile file = SaveFile::Open(path, SaveFile::Access::Write);
    sqlite3* db = nullptr;
    try {
        db = SaveDatabase::Connect(SaveDatabase::Uri(path, ""), path, SQLITE_OPEN_READWRITE);
        // Closing a WAL database checkpoints it, which writes the file. A file that
        // turns out not to be a healthy save is closed without that.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        const auto content = SaveDatabase::Check(db, path);
        if (content == SaveDatabase::Content::Empty) {
            // Made before the switch to WAL, so the mark of a save is in the main
            // file from its first commit on.
            SaveDatabase::Create(db, path);
        } else {
            SaveDatabase::CheckIntact(db, path);
            // 0 is what SQLite reports when no version was ever set; any other number is left
            // alone here.
            if (SaveDatabase::QueryInt(db, path, "PRAGMA user_version") == 0) {
                SaveDatabase::Exec(db, path, "PRAGMA user_version=" + std::to_string(SaveDatabase::kVersion),
                                   kWriting);
            }
        }
        SaveDatabase::Exec(db, path, "PRAGMA journal_mode=WAL", kWriting);
        // FULL syncs the log at each commit, so a flush that returned survives a power cut. The
        // setting belongs to the connection, not the file, and has to be made on each open.
        SaveDatabase::Exec(db, path, "PRAGMA synchronous=FULL", kWriting);
        std::unique_ptr<SqliteKeyValueStore> store(new SqliteKeyValueStore(std::move(file), db));
        db = nullptr;
        store->Load();
        sqlite3_db_config(store->db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        return store;
    } catch (const SaveError& e) {
        // Closed before the files are removed. db is null when Connect threw or the store took it
        // over, and closing null does nothing.
        sqlite3_close(db);
        file.RemoveCreated();
        throw SaveBackups::Explain(e, path);
    }
}

// path_ is taken from file_ because the parameter has been moved from by then, which needs file_
// to be declared before path_.
SqliteKeyValueStore::SqliteKeyValueStore(SaveFile file, sqlite3* db)
    : file_(std::move(file)), path_(file_.Path()), db_(db) {}

SqliteKeyValueStore::~SqliteKeyValueStore() {
    if (db_) {
        try {
            Flush();
        } catch (const SaveError& e) {
            Log::Error(std::string("save not written on close: ") + e.what());
        }
        sqlite3_close(db_);
    }
    // file_ goes last: closing any descriptor of the file drops SQLite's own locks.
}

void SqliteKeyValueStore::Exec(const char* sql) {
    SaveDatabase::Exec(db_, path_, sql, kWriting);
}

void SqliteKeyValueStore::Load() {
    SqliteStatement select(db_, "SELECT key, value FROM entries");
    if (!select) SaveDatabase::Fail(db_, path_, "cannot be read");
    int rc;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        std::string key = select.Text(0);
        if (sqlite3_column_type(select.get(), 1) == SQLITE_INTEGER) {
            entries_.insert_or_assign(std::move(key), Slot{StoreValue(sqlite3_column_int64(select.get(), 1))});
        } else {
            entries_.insert_or_assign(std::move(key), Slot{select.Text(1)});
        }
    }
    // The loop ends on any code but a row. Only SQLITE_DONE means the whole table was read; keys
    // lost to an error would pass for keys never set.
    if (rc != SQLITE_DONE) SaveDatabase::Fail(db_, path_, "cannot be read");
}

int SqliteKeyValueStore::GetInt(std::string_view key, int defaultValue) {
    auto it = entries_.find(key);
    return it == entries_.end() ? defaultValue : IntOr(it->second.value, defaultValue);
}

std::string SqliteKeyValueStore::GetString(std::string_view key, std::string_view defaultValue) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return std::string(defaultValue);
    const std::string* value = std::get_if<std::string>(&it->second.value);
    return value ? *value : std::string(defaultValue);
}

std::optional<StoreValue> SqliteKeyValueStore::Find(std::string_view key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return std::nullopt;
    return it->second.value;
}

// The flag keeps an entry in dirty_ once however often it changes: set to 1, 2 and 3 between
// flushes, it is written once, as 3.
void SqliteKeyValueStore::MarkDirty(EntryMap::value_type& entry) {
    if (entry.second.dirty) return;
    entry.second.dirty = true;
    dirty_.push_back(&entry);
}

// A flag left set would make MarkDirty skip the entry's next change, which would then never be
// written.
void SqliteKeyValueStore::ClearDirty() {
    for (auto* entry : dirty_) entry->second.dirty = false;
    dirty_.clear();
}

void SqliteKeyValueStore::SetInt(std::string_view key, int value) {
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        it = entries_.emplace(std::string(key), Slot{StoreValue(std::int64_t{value})}).first;
    } else if (const auto* old = std::get_if<std::int64_t>(&it->second.value); old && *old == value) {
        return;  // nothing to commit; a pending write of it stays pending
    } else {
        it->second.value = std::int64_t{value};
    }
    MarkDirty(*it);
}

void SqliteKeyValueStore::SetString(std::string_view key, std::string_view value) {
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        it = entries_.emplace(std::string(key), Slot{std::string(value)}).first;
    } else if (auto* text = std::get_if<std::string>(&it->second.value)) {
        if (*text == value) return;
        text->assign(value);
    } else {
        // The kind of value counts as well: the text "5" over the number 5 is a change.
        it->second.value = std::string(value);
    }
    MarkDirty(*it);
}

bool SqliteKeyValueStore::HasKey(std::string_view key) {
    return entries_.find(key) != entries_.end();
}

// SQLITE_STATIC hands SQLite pointers, not copies, so key and value must stay unchanged until the
// step is done. The reset makes the statement usable again after the entry before.
void SqliteKeyValueStore::WriteEntry(sqlite3_stmt* statement, const std::string& key, const StoreValue& value) {
    sqlite3_reset(statement);
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
        sqlite3_bind_int64(statement, 2, *number);
    } else {
        const std::string& text = std::get<std::string>(value);
        sqlite3_bind_text(statement, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    if (sqlite3_step(statement) != SQLITE_DONE) SaveDatabase::Fail(db_, path_, kWriting);
}

void SqliteKeyValueStore::Commit() {
    if (dirty_.empty()) return;
    // Prepared before BEGIN, so a failure here leaves no transaction open.
    SqliteStatement insert(db_, kWrite);
    if (!insert) SaveDatabase::Fail(db_, path_, kWriting);
    Exec("BEGIN IMMEDIATE");
    try {
        for (const auto* entry : dirty_) WriteEntry(insert.get(), entry->first, entry->second.value);
        Exec("COMMIT");
    } catch (...) {
        // Not through Exec, which could throw: SQLite may already have rolled back by itself, and
        // that error would hide the real one.
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;  // the writes stay pending for the next flush
    }
    ClearDirty();
}

// With 100 pending writes this makes 100 commits, each with its own sync, where Commit makes one.
void SqliteKeyValueStore::FlushEachSeparately() {
    SqliteStatement insert(db_, kWrite);
    if (!insert) SaveDatabase::Fail(db_, path_, kWriting);
    for (const auto* entry : dirty_) {
        Exec("BEGIN IMMEDIATE");
        WriteEntry(insert.get(), entry->first, entry->second.value);
        Exec("COMMIT");
    }
    ClearDirty();
}

std::vector<std::string> SqliteKeyValueStore::PendingKeys(std::size_t most) const {
    std::vector<std::string> keys;
    for (const auto* entry : dirty_) {
        if (keys.size() == most) break;
        keys.push_back(entry->first);
    }
    return keys;
}

// Read from the map, so writes still pending are included; sorted because a hash map has no order
// of its own.
std::vector<StoreEntry> SqliteKeyValueStore::AllEntries() {
    std::vector<StoreEntry> result;
    result.reserve(entries_.size());
    for (const auto& [key, slot] : entries_) result.push_back({key, slot.value});
    std::sort(result.begin(), result.end(), [](const StoreEntry& a, const StoreEntry& b) { return a.key < b.key; });
    return result;
}

// The map is rebuilt only after COMMIT, so a failed transaction leaves it and its pending writes
// as they were. On success those writes are dropped, since the new entries replace everything they
// belonged to.
void SqliteKeyValueStore::ReplaceAll(const std::vector<StoreEntry>& entries) {
    SqliteStatement insert(db_, kWrite);
    if (!insert) SaveDatabase::Fail(db_, path_, kWriting);
    Exec("BEGIN IMMEDIATE");
    try {
        Exec("DELETE FROM entries");
        for (const auto& entry : entries) WriteEntry(insert.get(), entry.key, entry.value);
        Exec("COMMIT");
    } catch (...) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    dirty_.clear();
    entries_.clear();
    // For a key given twice the last value wins: 1 then 2 leaves 2. The slots start out clean,
    // because the table already holds these values.
    for (const auto& entry : entries) entries_.insert_or_assign(entry.key, Slot{entry.value});
}

}  // namespace zorvic::platform
