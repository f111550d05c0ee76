/*
 * Turns a save's entries into JSON text and back. The writer streams one entry at a time: the
 * first Add, or Finish when nothing was added, writes the head, and count_ decides the separators
 * and the closing. The parser takes the whole text, checks format, version and entries in that
 * order, and stops at the first fault with ok left false. Both sides share the two constants
 * below, and neither touches the store itself.
 */
#include "app/SaveTransfer.h"

#include <cmath>
#include <limits>
#include <ostream>
#include <sstream>
#include <nlohmann/json.hpp>

#include "platform/base/AsciiText.h"
#include "platform/base/JsonText.h"

namespace zorvic::app {

namespace {
// The messages in ParseSaveExport spell out this name and the version number, so they change
// together with these constants.
constexpr const char* kFormat = "zorvic-save";
constexpr int kVersion = 1;

// A refused export carries its reason, on one line, and none of the entries read before it.
ParsedSave Refused(const std::string& reason) {
    ParsedSave refused;
    refused.error = platform::ShowControls(reason);
    return refused;
}

}  // namespace

SaveExportWriter::SaveExportWriter(std::ostream& out) : out_(out) {}

void SaveExportWriter::Begin() {
    // The layout nlohmann's dump(2) gives, which earlier exports had.
    out_ << "{\n  \"format\": \"" << kFormat << "\",\n  \"version\": " << kVersion << ",\n  \"entries\": {";
}

// The strict dump throws on bytes that are not UTF-8; the second dump, compact and unescaped like
// the first, replaces them.
std::string SaveExportWriter::Quoted(const std::string& text, const std::string& key) {
    const nlohmann::json value(text);
    try {
        return value.dump();
    } catch (const nlohmann::json::type_error&) {
        // Add quotes an entry's key and then its text, so comparing with the last key is enough to
        // list an entry once when both are bad.
        if (notUtf8_.empty() || notUtf8_.back() != key) notUtf8_.push_back(key);
        return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
}

void SaveExportWriter::Add(const platform::StoreEntry& entry) {
    if (count_ == 0) Begin();
    out_ << (count_++ == 0 ? "\n    " : ",\n    ") << Quoted(entry.key, entry.key) << ": ";
    if (const auto* text = std::get_if<std::string>(&entry.value)) {
        out_ << Quoted(*text, entry.key);
    } else {
        out_ << std::get<std::int64_t>(entry.value);
    }
}

void SaveExportWriter::Finish() {
    if (count_ == 0) Begin();
    // With no entries the brace closes at once, giving "entries": {}.
    out_ << (count_ == 0 ? "}\n}\n" : "\n  }\n}\n");
}

std::string ExportSave(const std::vector<platform::StoreEntry>& entries, std::vector<std::string>* notUtf8) {
    std::ostringstream text;
    SaveExportWriter writer(text);
    for (const auto& entry : entries) writer.Add(entry);
    writer.Finish();
    if (notUtf8) *notUtf8 = writer.NotUtf8();
    return text.str();
}

ParsedSave ParseSaveExport(const std::string& text) {
    ParsedSave result;
    platform::JsonFault fault;
    std::optional<nlohmann::json> parsed = platform::JsonText::Parse(text, fault);
    if (!parsed) {
        result.error = (fault.pointer.empty() ? "" : fault.pointer + ": ") + fault.problem;
        return result;
    }
    const nlohmann::json& root = *parsed;
    // Every look-up checks the kind first: the file is untrusted and a wrong kind must not throw.
    auto member = [&](const char* name) -> const nlohmann::json* {
        if (!root.is_object()) return nullptr;
        auto it = root.find(name);
        return it == root.end() ? nullptr : &*it;
    };
    const nlohmann::json* format = member("format");
    // A value of another kind compares unequal to the text and is refused without a throw.
    if (!format || *format != kFormat) {
        result.error = "not a zorvic save export (\"format\" is not \"zorvic-save\")";
        return result;
    }
    const nlohmann::json* version = member("version");
    // The integer check is needed because nlohmann finds 1.0 equal to 1.
    if (!version || !version->is_number_integer() || *version != kVersion) {
        result.error = "unsupported save export version (expected 1)";
        return result;
    }
    const nlohmann::json* entries = member("entries");
    if (!entries || !entries->is_object()) {
        result.error = "\"entries\" is missing or not an object";
        return result;
    }
    for (auto it = entries->begin(); it != entries->end(); ++it) {
        const auto& value = it.value();
        // Covers signed and unsigned numbers alike. 9223372036854775807 passes, while
        // 9223372036854775808 is held as unsigned and refused.
        if (value.is_number_integer()) {
            // Unsigned JSON numbers above the signed range would wrap when read as signed.
            if (value.is_number_unsigned() && value.get<unsigned long long>() >
                                                  static_cast<unsigned long long>(std::numeric_limits<std::int64_t>::max())) {
                return Refused("entry \"" + it.key() + "\" is outside the 64-bit integer range of a save");
            }
            result.entries.push_back({it.key(), value.get<std::int64_t>()});
        } else if (value.is_string()) {
            result.entries.push_back({it.key(), value.get<std::string>()});
        } else if (value.is_number_float() && std::abs(value.get<double>()) >= 0x1p63 &&
                   std::trunc(value.get<double>()) == value.get<double>()) {
            // Beyond even an unsigned 64-bit number, JSON readers keep a whole number as a float.
            return Refused("entry \"" + it.key() + "\" is outside the 64-bit integer range of a save");
        } else {
            // Fractions such as 1.5 end here, as do booleans, null, arrays and objects.
            return Refused("entry \"" + it.key() + "\" is neither an integer nor a string");
        }
    }
    // Set only after the last entry passed, so ok never goes with a partial list.
    result.ok = true;
    return result;
}

}  // namespace zorvic::app
