// The whole save as JSON, for `zorvic save export` and `zorvic save import`.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "platform/store/IKeyValueStore.h"

namespace zorvic::app {

// {"format": "zorvic-save", "version": 1, "entries": {"key": 5, "other": "text", ...}}
// written entry by entry as they come (in key order), so an export of any size
// takes time in proportion to it. Text that is not UTF-8 cannot be JSON: it is
// written with U+FFFD in place of the bad bytes, and the keys concerned are
// listed in NotUtf8() so the caller can say so.
class SaveExportWriter {
public:
    explicit SaveExportWriter(std::ostream& out);
    void Add(const platform::StoreEntry& entry);
    // Closes the JSON text; nothing may be added after.
    void Finish();
    const std::vector<std::string>& NotUtf8() const { return notUtf8_; }

private:
    // The head goes out with the first entry, so a save refused before it leaves no output.
    void Begin();
    std::string Quoted(const std::string& text, const std::string& key);

    std::ostream& out_;
    std::size_t count_ = 0;
    std::vector<std::string> notUtf8_;
};

// The export of a list of entries in key order, as one text.
std::string ExportSave(const std::vector<platform::StoreEntry>& entries,
                       std::vector<std::string>* notUtf8 = nullptr);

struct ParsedSave {
    bool ok = false;
    std::string error;  // why the text is not a save export, when !ok
    std::vector<platform::StoreEntry> entries;
};

// Checks the whole text before anything is written: every entry must be an
// integer (as wide as a save keeps them, 64 bits) or a string.
ParsedSave ParseSaveExport(const std::string& text);

}  // namespace zorvic::app
