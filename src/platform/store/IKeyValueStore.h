// IKeyValueStore: the persistent store every saved value lives in. Each entry
// holds an integer or a string under a string key; entries are never deleted.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zorvic::platform {

using StoreValue = std::variant<int, std::string>;

struct StoreEntry {
    std::string key;
    StoreValue value;
};

class IKeyValueStore {
public:
    virtual ~IKeyValueStore() = default;

    // A read of an entry of the other kind yields the default, as an absent key does.
    virtual int GetInt(std::string_view key, int defaultValue) = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) = 0;
    virtual void Flush() = 0;

    // Every entry, sorted by key; for export.
    virtual std::vector<StoreEntry> Entries() = 0;
};

}  // namespace zorvic::platform
