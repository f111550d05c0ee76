// MemoryKeyValueStore: a store that lives only in memory, for tests and tools.
#pragma once

#include <string>
#include <unordered_map>

#include "platform/store/IKeyValueStore.h"
#include "platform/store/StoreKeyHash.h"

namespace zorvic::platform {

class MemoryKeyValueStore : public IKeyValueStore {
public:
    int GetInt(std::string_view key, int defaultValue) override;
    void SetInt(std::string_view key, int value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) override;
    std::optional<StoreValue> Find(std::string_view key) override;

    // An entry as a save file may hold it (a 64-bit integer, say); for tests.
    void SetRaw(std::string_view key, StoreValue value);

    int flushCount = 0;
    int writeCount = 0;

protected:
    void Commit() override { ++flushCount; }
    std::vector<StoreEntry> AllEntries() override;

private:
    // Hashed: some entries are written every frame; Entries() sorts.
    std::unordered_map<std::string, StoreValue, StoreKeyHash, std::equal_to<>> entries_;
};

}  // namespace zorvic::platform
