#include "app/SaveTransfer.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace zorvic::app {

namespace {
constexpr const char* kFormat = "zorvic-save";
constexpr int kVersion = 1;
}  // namespace

std::string ExportSave(const std::vector<platform::StoreEntry>& entries) {
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& entry : entries) {
        if (const int* number = std::get_if<int>(&entry.value)) {
            values[entry.key] = *number;
        } else {
            values[entry.key] = std::get<std::string>(entry.value);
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
    if (!root.is_object() || root.value("format", "") != kFormat) {
        result.error = "not a zorvic save export (\"format\" is not \"zorvic-save\")";
        return result;
    }
    if (!root.contains("version") || !root["version"].is_number_integer() ||
        root["version"].get<int>() != kVersion) {
        result.error = "unsupported save export version (expected 1)";
        return result;
    }
    auto entries = root.find("entries");
    if (entries == root.end() || !entries->is_object()) {
        result.error = "\"entries\" is missing or not an object";
        return result;
    }
    for (auto it = entries->begin(); it != entries->end(); ++it) {
        const auto& value = it.value();
        if (value.is_number_integer()) {
            const auto number = value.get<long long>();
            if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
                result.error = "entry \"" + it.key() + "\" is outside the 32-bit integer range";
                return result;
            }
            result.entries.push_back({it.key(), static_cast<int>(number)});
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
