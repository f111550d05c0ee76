/*
 * Keeps the entries in a hash map and counts what the setters write. An entry holds one kind of
 * value at a time: a setter replaces whichever kind was there, and a getter of the other kind
 * falls back to its default. Listing copies the map out and sorts the copy.
 */
#include "platform/store/MemoryKeyValueStore.h"

#include <algorithm>

namespace zorvic::platform {

int MemoryKeyValueStore::GetInt(std::string_view key, int defaultValue) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return defaultValue;
    // IntOr falls back too when the entry is a text or too wide: a stored 3000000000 exceeds
    // INT32_MAX, so the caller gets defaultValue.
    return IntOr(it->second, defaultValue);
}

void MemoryKeyValueStore::SetInt(std::string_view key, int value) {
    ++writeCount;
    // An entry written every frame keeps its key: only a new key is copied.
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        entries_.emplace(std::string(key), std::int64_t{value});
    } else {
        it->second = std::int64_t{value};
    }
}

std::string MemoryKeyValueStore::GetString(std::string_view key, std::string_view defaultValue) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return std::string(defaultValue);
    const std::string* value = std::get_if<std::string>(&it->second);
    return value ? *value : std::string(defaultValue);
}

void MemoryKeyValueStore::SetString(std::string_view key, std::string_view value) {
    ++writeCount;
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        entries_.emplace(std::string(key), std::string(value));
    } else if (auto* text = std::get_if<std::string>(&it->second)) {
        text->assign(value);  // reuses the text's room
    } else {
        it->second = std::string(value);
    }
}

bool MemoryKeyValueStore::HasKey(std::string_view key) {
    return entries_.find(key) != entries_.end();
}

std::optional<StoreValue> MemoryKeyValueStore::Find(std::string_view key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return std::nullopt;
    return it->second;
}

// Stores the value with its kind and full width and leaves writeCount alone, so preparing an entry
// does not show up as a write.
void MemoryKeyValueStore::SetRaw(std::string_view key, StoreValue value) {
    entries_.insert_or_assign(std::string(key), std::move(value));
}

std::vector<StoreEntry> MemoryKeyValueStore::AllEntries() {
    std::vector<StoreEntry> result;
    result.reserve(entries_.size());
    for (const auto& [key, value] : entries_) result.push_back({key, value});
    // Hash order is arbitrary, so the listing gets its order here; keys compare byte by byte,
    // which puts "Z" before "a".
    std::sort(result.begin(), result.end(), [](const StoreEntry& a, const StoreEntry& b) { return a.key < b.key; });
    return result;
}

}  // namespace zorvic::platform
