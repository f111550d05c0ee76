// SqliteKeyValueStore: the save, one SQLite file in WAL mode. Reads and writes
// go to memory; Flush() commits every pending write in one transaction, so a
// crash loses at most what changed since the last flush and never leaves a
// half-written save. One process at a time may hold a save open.
//
// Nothing is written to a file before it is known to be a healthy zorvic save
// or a new one (SaveFile, SaveDatabase); a refused open leaves the file, and
// the companions it had, exactly as they were.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/store/IKeyValueStore.h"
#include "platform/store/SaveError.h"
#include "platform/store/SaveFile.h"
#include "platform/store/StoreKeyHash.h"

struct sqlite3;
struct sqlite3_stmt;

namespace zorvic::platform {

class SqliteKeyValueStore : public IKeyValueStore {
public:
    // Throws SaveError when the file is in use, is not a save, is damaged, or
    // cannot be written; the file is left as it was in every such case.
    static std::unique_ptr<SqliteKeyValueStore> Open(const std::filesystem::path& path);
    ~SqliteKeyValueStore() override;

    SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
    SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

    int GetInt(std::string_view key, int defaultValue) override;
    void SetInt(std::string_view key, int value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) override;
    std::optional<StoreValue> Find(std::string_view key) override;

    // Replaces the whole save with these entries in one transaction. Throws SaveError
    // and keeps the old content when the transaction fails.
    void ReplaceAll(const std::vector<StoreEntry>& entries);

    // Commits each pending write in a transaction of its own; only for measuring
    // what batching saves.
    void FlushEachSeparately();

    std::size_t PendingWrites() const { return dirty_.size(); }
    std::size_t Size() const { return entries_.size(); }
    // The keys written since the last flush that went through, for saying what a failed flush lost.
    std::vector<std::string> PendingKeys(std::size_t most) const;
    const std::filesystem::path& Path() const { return path_; }
    sqlite3* Database() const { return db_; }

protected:
    // Flush() throws SaveError (no space, no permission, ...); the writes stay pending.
    void Commit() override;
    std::vector<StoreEntry> AllEntries() override;

private:
    // The dirty flag lives with the value, so a write costs one look-up.
    struct Slot {
        StoreValue value;
        bool dirty = false;
    };
    using EntryMap = std::unordered_map<std::string, Slot, StoreKeyHash, std::equal_to<>>;

    SqliteKeyValueStore(SaveFile file, sqlite3* db);
    void Load();
    void Exec(const char* sql);
    void WriteEntry(sqlite3_stmt* statement, const std::string& key, const StoreValue& value);
    void MarkDirty(EntryMap::value_type& entry);
    void ClearDirty();

    SaveFile file_;
    std::filesystem::path path_;
    sqlite3* db_ = nullptr;
    EntryMap entries_;
    // Entries written since the last flush; elements of a node map stay put.
    std::vector<EntryMap::value_type*> dirty_;
};

}  // namespace zorvic::platform
