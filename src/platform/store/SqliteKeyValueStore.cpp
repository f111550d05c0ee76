#include "platform/store/SqliteKeyValueStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/services/Log.h"

namespace zorvic::platform {

namespace {

// 'ZORV': marks a SQLite file as a Zorvic save.
constexpr int kApplicationId = 0x5A4F5256;

constexpr const char* kWrite = "INSERT OR REPLACE INTO entries(key, value) VALUES(?, ?)";

std::string Describe(const std::filesystem::path& path, sqlite3* db) {
    return path.string() + ": " + (db ? sqlite3_errmsg(db) : "cannot open");
}

class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) != SQLITE_OK) {
            throw SaveError(std::string("save: ") + sqlite3_errmsg(db));
        }
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* get() const { return statement_; }

private:
    sqlite3_stmt* statement_ = nullptr;
};

int QueryInt(sqlite3* db, const char* sql) {
    Statement statement(db, sql);
    int rc = sqlite3_step(statement.get());
    if (rc == SQLITE_ROW) return sqlite3_column_int(statement.get(), 0);
    if (rc == SQLITE_DONE) return 0;
    throw SaveError(std::string("save: ") + sqlite3_errmsg(db));
}

}  // namespace

std::unique_ptr<SqliteKeyValueStore> SqliteKeyValueStore::Open(const std::filesystem::path& path) {
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);

    // The lock is held on the save file itself for as long as the store lives;
    // the kernel drops it when the process dies, however it dies.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) throw SaveError(path.string() + ": " + std::strerror(errno));
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        throw SaveError("save is in use by another zorvic");
    }

    sqlite3* db = nullptr;
    // Used from the main thread only, so SQLite need not lock its own structures.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        std::string message = Describe(path, db);
        sqlite3_close(db);
        ::close(fd);
        throw SaveError(message);
    }
    // Closing a WAL database checkpoints it, which writes the file. A file that
    // turns out not to be a healthy save is closed without that.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    std::unique_ptr<SqliteKeyValueStore> store(new SqliteKeyValueStore(path, fd, db));
    store->Load();
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return store;
}

SqliteKeyValueStore::SqliteKeyValueStore(std::filesystem::path path, int lockFd, sqlite3* db)
    : path_(std::move(path)), lockFd_(lockFd), db_(db) {}

SqliteKeyValueStore::~SqliteKeyValueStore() {
    if (db_) {
        try {
            Flush();
        } catch (const std::exception& e) {
            Log::Warning(std::string("save not written on close: ") + e.what());
        }
        sqlite3_close(db_);
    }
    // Closing any descriptor of the file drops SQLite's own locks, so this goes last.
    if (lockFd_ >= 0) ::close(lockFd_);
}

void SqliteKeyValueStore::Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::string message = path_.string() + ": " + (error ? error : sqlite3_errmsg(db_));
        sqlite3_free(error);
        throw SaveError(message);
    }
}

void SqliteKeyValueStore::Load() {
    // Nothing here writes before the file has been recognised as a save (or as empty).
    int tables = 0;
    int ours = 0;
    int applicationId = 0;
    try {
        tables = QueryInt(db_, "SELECT count(*) FROM sqlite_master");
        ours = QueryInt(db_, "SELECT count(*) FROM sqlite_master WHERE type='table' AND name='entries'");
        applicationId = QueryInt(db_, "PRAGMA application_id");
    } catch (const SaveError&) {
        int code = sqlite3_errcode(db_);
        if (code == SQLITE_NOTADB)
            throw SaveError(path_.string() + " is not a zorvic save (not a SQLite database)");
        throw SaveError(path_.string() + " is damaged: " + sqlite3_errmsg(db_));
    }
    bool empty = tables == 0 && applicationId == 0;
    if (!empty && (ours == 0 || (applicationId != 0 && applicationId != kApplicationId))) {
        throw SaveError(path_.string() + " is a SQLite database but not a zorvic save");
    }
    if (!empty) {
        Statement check(db_, "PRAGMA quick_check");
        int rc = sqlite3_step(check.get());
        const unsigned char* verdict = rc == SQLITE_ROW ? sqlite3_column_text(check.get(), 0) : nullptr;
        if (!verdict || std::strcmp(reinterpret_cast<const char*>(verdict), "ok") != 0) {
            throw SaveError(path_.string() + " is damaged: " +
                            (verdict ? reinterpret_cast<const char*>(verdict) : sqlite3_errmsg(db_)));
        }
    }

    Exec("PRAGMA journal_mode=WAL");
    Exec("PRAGMA synchronous=FULL");
    if (empty) {
        Exec("BEGIN IMMEDIATE");
        Exec("CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID");
        Exec(("PRAGMA application_id=" + std::to_string(kApplicationId)).c_str());
        Exec("COMMIT");
    }

    Statement select(db_, "SELECT key, value FROM entries");
    // Texts are read with their byte counts: a text may hold NUL characters.
    auto text = [&](int column) {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), column));
        return std::string(bytes ? bytes : "",
                           static_cast<std::size_t>(sqlite3_column_bytes(select.get(), column)));
    };
    int rc;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        std::string key = text(0);
        if (sqlite3_column_type(select.get(), 1) == SQLITE_INTEGER) {
            entries_.insert_or_assign(std::move(key),
                                      Slot{static_cast<int>(sqlite3_column_int64(select.get(), 1))});
        } else {
            entries_.insert_or_assign(std::move(key), Slot{text(1)});
        }
    }
    if (rc != SQLITE_DONE) throw SaveError(path_.string() + " is damaged: " + sqlite3_errmsg(db_));
}

int SqliteKeyValueStore::GetInt(std::string_view key, int defaultValue) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return defaultValue;
    const int* value = std::get_if<int>(&it->second.value);
    return value ? *value : defaultValue;
}

std::string SqliteKeyValueStore::GetString(std::string_view key, std::string_view defaultValue) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return std::string(defaultValue);
    const std::string* value = std::get_if<std::string>(&it->second.value);
    return value ? *value : std::string(defaultValue);
}

void SqliteKeyValueStore::MarkDirty(EntryMap::value_type& entry) {
    if (entry.second.dirty) return;
    entry.second.dirty = true;
    dirty_.push_back(&entry);
}

void SqliteKeyValueStore::ClearDirty() {
    for (auto* entry : dirty_) entry->second.dirty = false;
    dirty_.clear();
}

void SqliteKeyValueStore::SetInt(std::string_view key, int value) {
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        it = entries_.emplace(std::string(key), Slot{value}).first;
    } else if (const int* old = std::get_if<int>(&it->second.value); old && *old == value) {
        return;  // nothing to commit; a pending write of it stays pending
    } else {
        it->second.value = value;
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
        it->second.value = std::string(value);
    }
    MarkDirty(*it);
}

bool SqliteKeyValueStore::HasKey(std::string_view key) {
    return entries_.find(key) != entries_.end();
}

void SqliteKeyValueStore::WriteEntry(sqlite3_stmt* statement, const std::string& key,
                                     const StoreValue& value) {
    sqlite3_reset(statement);
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (const int* number = std::get_if<int>(&value)) {
        sqlite3_bind_int64(statement, 2, *number);
    } else {
        const std::string& text = std::get<std::string>(value);
        sqlite3_bind_text(statement, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    if (sqlite3_step(statement) != SQLITE_DONE) throw SaveError(Describe(path_, db_));
}

void SqliteKeyValueStore::Flush() {
    if (dirty_.empty()) return;
    Statement insert(db_, kWrite);
    Exec("BEGIN IMMEDIATE");
    try {
        for (const auto* entry : dirty_) WriteEntry(insert.get(), entry->first, entry->second.value);
        Exec("COMMIT");
    } catch (...) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;  // the writes stay pending for the next flush
    }
    ClearDirty();
}

void SqliteKeyValueStore::FlushEachSeparately() {
    Statement insert(db_, kWrite);
    for (const auto* entry : dirty_) {
        Exec("BEGIN IMMEDIATE");
        WriteEntry(insert.get(), entry->first, entry->second.value);
        Exec("COMMIT");
    }
    ClearDirty();
}

std::vector<StoreEntry> SqliteKeyValueStore::Entries() {
    std::vector<StoreEntry> result;
    result.reserve(entries_.size());
    for (const auto& [key, slot] : entries_) result.push_back({key, slot.value});
    std::sort(result.begin(), result.end(),
              [](const StoreEntry& a, const StoreEntry& b) { return a.key < b.key; });
    return result;
}

void SqliteKeyValueStore::ReplaceAll(const std::vector<StoreEntry>& entries) {
    Statement insert(db_, kWrite);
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
    for (const auto& entry : entries) entries_.insert_or_assign(entry.key, Slot{entry.value});
}

}  // namespace zorvic::platform
