/*
 * Reads the display data of the stat kinds from JSON and serves it by kind. Load reads the file
 * and hands its text to Parse, which checks every entry and then that no kind is missing. Parsing
 * is all or nothing: the first fault fills error and no data is returned. Get works on an empty
 * object too, by falling back to built-in entries.
 */
#include "stats/StatsData.h"

#include <nlohmann/json.hpp>

#include "platform/base/AsciiText.h"
#include "platform/base/JsonText.h"
#include "platform/base/TextFile.h"

namespace zorvic::stats {

namespace {

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

// Gives null both for a missing field and for one that is not a string. The pointer leads into the
// entry, so it is good only while the parsed JSON lives.
const std::string* StringField(const nlohmann::json& entry, const char* field) {
    const auto it = entry.find(field);
    return it != entry.end() && it->is_string() ? it->get_ptr<const std::string*>() : nullptr;
}

}  // namespace

std::optional<platform::Color> ParseHexColor(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    // Alpha starts at 1 and keeps it when the text has only six digits.
    float channels[4] = {1, 1, 1, 1};
    // Each pass reads two digits after the '#', with i = 0, 2, 4 and, for nine characters, 6.
    // "#E8553A" begins with E8, which is 14 * 16 + 8 = 232, so red is 232 / 255, about 0.91.
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        const auto high = HexDigit(text[i + 1]);
        const auto low = HexDigit(text[i + 2]);
        if (!high || !low) return std::nullopt;
        channels[i / 2] = static_cast<float>(*high * 16 + *low) / 255.0f;
    }
    return platform::Color{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<StatsData> StatsData::Parse(std::string_view text, std::string& error) {
    platform::JsonFault fault;
    const auto parsed = platform::JsonText::Parse(text, fault);
    if (!parsed) {
        error = (fault.pointer.empty() ? "" : fault.pointer + ": ") + fault.problem;
        return std::nullopt;
    }
    const nlohmann::json& json = *parsed;
    if (!json.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    StatsData result;
    for (const auto& [key, entry] : json.items()) {
        // Keys are matched by identifier, so WoodDamage is written out here and not as its blank
        // text name.
        const auto type = ParseStatType(key);
        if (!type) {
            error = "\"" + platform::ShowControls(key) + "\" is not a stat kind";
            return std::nullopt;
        }
        // An entry that is not an object ends in the same error as one lacking a text.
        const auto* name = entry.is_object() ? StringField(entry, "name") : nullptr;
        const auto* description = entry.is_object() ? StringField(entry, "description") : nullptr;
        const auto* color = entry.is_object() ? StringField(entry, "color") : nullptr;
        const auto* icon = entry.is_object() ? StringField(entry, "icon") : nullptr;
        if (!name || !description || !color || !icon) {
            error = "\"" + platform::ShowControls(key) + "\" needs the texts name, description, color and icon";
            return std::nullopt;
        }
        const auto parsedColor = ParseHexColor(*color);
        if (!parsedColor) {
            error = "\"" + platform::ShowControls(key) + "\" has the colour \"" + platform::ShowControls(*color) + "\", which is not #RRGGBB or #RRGGBBAA";
            return std::nullopt;
        }
        result.data[*type] = StatData{*icon, *parsedColor, *name, *description};
    }
    // Checked after the loop because JSON keys may come in any order; the first missing kind in
    // enum order is the one reported.
    for (const StatType type : AllStatTypes()) {
        if (!result.data.contains(type)) {
            error = "no entry for the stat kind \"" + std::string(StatTypeIdentifier(type)) + "\"";
            return std::nullopt;
        }
    }
    return result;
}

std::optional<StatsData> StatsData::Load(const std::filesystem::path& file, std::string& error) {
    std::string problem;
    const auto text = platform::ReadTextFile(file, problem);
    if (!text) {
        error = "cannot read " + file.string() + ": " + problem;
        return std::nullopt;
    }
    auto parsed = Parse(*text, error);
    // Parse knows nothing of the file, so its path is put in front of the message here.
    if (!parsed) error = file.string() + ": " + error;
    return parsed;
}

const StatData& StatsData::Get(StatType type) const {
    const auto it = data.find(type);
    if (it != data.end()) return it->second;
    // Built once, on the first miss, and kept for the rest of the program, so the returned
    // reference does not dangle.
    static const auto fallbacks = [] {
        std::map<StatType, StatData> all;
        for (const StatType kind : AllStatTypes()) {
            const std::string id(StatTypeIdentifier(kind));
            all[kind] = StatData{id, platform::Color{}, id, ""};
        }
        return all;
    }();
    // Serves values outside the enumeration, which have no identifier to fall back on.
    static const StatData unknown{};
    const auto fallback = fallbacks.find(type);
    return fallback != fallbacks.end() ? fallback->second : unknown;
}

}  // namespace zorvic::stats
