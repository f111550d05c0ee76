// SaveSnapshot: a save read without writing a byte to it, as one consistent
// state: the last flush of a game that is playing on it, or the file as it is.
// Checked as an open checks it (a file that is not a save, a damaged save),
// but a save in use is read, not refused.
#pragma once

#include <filesystem>
#include <functional>

#include "platform/store/IKeyValueStore.h"

namespace zorvic::platform {

class SaveSnapshot {
public:
    // Calls each for every entry in key order. Throws SaveError before the first
    // call when the file is no healthy save.
    static void Read(const std::filesystem::path& path, const std::function<void(const StoreEntry&)>& each);
    // Only the checks.
    static void Check(const std::filesystem::path& path) { Read(path, nullptr); }
};

}  // namespace zorvic::platform
