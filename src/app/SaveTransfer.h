// The whole save as JSON, for `zorvic save export` and `zorvic save import`.
#pragma once

#include <string>
#include <vector>

#include "platform/store/IKeyValueStore.h"

namespace zorvic::app {

// {"format": "zorvic-save", "version": 1, "entries": {"key": 5, "other": "text", ...}}
// Text that is not UTF-8 cannot be JSON: it is written with U+FFFD in place of the
// bad bytes, and the keys concerned are listed in notUtf8 so the caller can say so.
std::string ExportSave(const std::vector<platform::StoreEntry>& entries,
                       std::vector<std::string>* notUtf8 = nullptr);

struct ParsedSave {
    bool ok = false;
    std::string error;  // why the text is not a save export, when !ok
    std::vector<platform::StoreEntry> entries;
};

// Checks the whole text before anything is written: every entry must be a
// 32-bit integer or a string.
ParsedSave ParseSaveExport(const std::string& text);

}  // namespace zorvic::app
