#include "app/SaveTransfer.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace zorvic::app {

namespace {
constexpr const char* kFormat = "zorvic-save";
constexpr int kVersion = 1;

bool IsUtf8(const std::string& text) {
    try {
        (void)nlohmann::json(text).dump();
        return true;
    } catch (const nlohmann::json::type_error&) {
        return false;
    }
}

}  // namespace

std::string ExportSave(const std::vector<platform::StoreEntry>& entries, std::vector<std::string>* notUtf8) {
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& entry : entries) {
        const std::string* text = std::get_if<std::string>(&entry.value);
        if (notUtf8 && (!IsUtf8(entry.key) || (text && !IsUtf8(*text)))) notUtf8->push_back(entry.key);
        if (text) {
            values[entry.key] = *text;
        } else {
            values[entry.key] = std::get<int>(entry.value);
        }
    }
    nlohmann::ordered_json root;
    root["format"] = kFormat;
    root["version"] = kVersion;
    root["entries"] = std::move(values);
    // Invalid UTF-8 in a stored text is written as U+FFFD rather than aborting the export.
    return root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

ParsedSave ParseSaveExport(const std::string& text) {
    ParsedSave result;
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        result.error = "not valid JSON";
        return result;
    }
    // Every look-up checks the kind first: the file is untrusted and a wrong kind must not throw.
    auto member = [&](const char* name) -> const nlohmann::json* {
        if (!root.is_object()) return nullptr;
        auto it = root.find(name);
        return it == root.end() ? nullptr : &*it;
    };
    const nlohmann::json* format = member("format");
    if (!format || *format != kFormat) {
        result.error = "not a zorvic save export (\"format\" is not \"zorvic-save\")";
        return result;
    }
    const nlohmann::json* version = member("version");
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
        if (value.is_number_integer()) {
            // Unsigned JSON numbers above the signed range would wrap when read as signed.
            const bool fits = value.is_number_unsigned()
                                  ? value.get<unsigned long long>() <= std::numeric_limits<int>::max()
                                  : value.get<long long>() >= std::numeric_limits<int>::min() &&
                                        value.get<long long>() <= std::numeric_limits<int>::max();
            if (!fits) {
                result.error = "entry \"" + it.key() + "\" is outside the 32-bit integer range";
                return result;
            }
            result.entries.push_back({it.key(), static_cast<int>(value.get<long long>())});
        } else if (value.is_string()) {
            result.entries.push_back({it.key(), value.get<std::string>()});
        } else {
            result.error = "entry \"" + it.key() + "\" is neither an integer nor a string";
            return result;
        }
    }
    result.ok = true;
    return result;
}

}  // namespace zorvic::app
