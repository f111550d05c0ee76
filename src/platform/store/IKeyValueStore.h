// IKeyValueStore: the persistent store every saved value lives in. Each entry
// holds an integer or a string under a string key; entries are never deleted.
//
// A value that changes every frame (the play time) need not be written every
// frame: its holder keeps it and writes it on onFlushing, which Flush() and
// Entries() raise before they commit or list anything.
#pragma once

#include <cstdint>
#include <climits>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/base/Event.h"

namespace zorvic::platform {

// Integers are kept as wide as SQLite keeps them, so an entry that holds more
// than the game reads is still exported and kept as it is.
using StoreValue = std::variant<std::int64_t, std::string>;

struct StoreEntry {
    std::string key;
    StoreValue value;
    bool operator==(const StoreEntry&) const = default;
};

// The int an integer entry holds, or the fallback for a text or a wider integer.
inline int IntOr(const StoreValue& value, int fallback) {
    const std::int64_t* number = std::get_if<std::int64_t>(&value);
    if (!number || *number < INT32_MIN || *number > INT32_MAX) return fallback;
    return static_cast<int>(*number);
}

class IKeyValueStore {
public:
    virtual ~IKeyValueStore() = default;

    // A read of an entry of the other kind, or of an integer beyond 32 bits,
    // yields the default, as an absent key does.
    virtual int GetInt(std::string_view key, int defaultValue) = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) = 0;
    // The entry as it is stored, nothing when absent.
    virtual std::optional<StoreValue> Find(std::string_view key) = 0;
    void Flush() {
        onFlushing.Invoke();
        Commit();
    }

    // Every entry, sorted by key; for export.
    std::vector<StoreEntry> Entries() {
        onFlushing.Invoke();
        return AllEntries();
    }

    // Raised first by Flush() and Entries(); handlers write what they held back.
    Event<> onFlushing;

protected:
    // Makes the writes so far lasting.
    virtual void Commit() = 0;
    virtual std::vector<StoreEntry> AllEntries() = 0;
};

}  // namespace zorvic::platform
