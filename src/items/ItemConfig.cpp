/*
 * Turns the JSON text of the item configuration into an ItemConfig, or into a one-line error. Load
 * reads the file and passes its text to Parse, which runs ReadConfig for shapes and names and then
 * Check for completeness. The small readers carry the path of the value they look at and throw on
 * the first fault; Parse catches that, so a caller gets either a whole configuration or none.
 */
#include "items/ItemConfig.h"

#include <nlohmann/json.hpp>

#include "platform/base/AsciiText.h"
#include "platform/base/JsonText.h"
#include "platform/base/TextFile.h"
#include "stats/StatsData.h"

namespace zorvic::items {

namespace {

using nlohmann::json;

// Every fault is one line naming where in the file it is.
struct ParseError {
    // The type has no std::exception base, so a handler for that class does not catch it; Parse
    // has a clause of its own for it.
    std::string message;
};

// Joins path and fault, as in "namedItems/x/level: is not a whole number from 1". As it never
// returns, callers may use the value they tested right after it.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw ParseError{where + ": " + what};
}

// Returns a reference into the parsed tree, valid only while that tree lives. A member that is
// null counts as present and is left to the type check of the caller.
const json& Member(const json& object, const char* name, const std::string& where) {
    const auto it = object.find(name);
    if (it == object.end()) Fail(where, std::string("needs \"") + name + "\"");
    return *it;
}

// Hands the value back so the check can stand inside a loop header or another call.
const json& ObjectAt(const json& value, const std::string& where) {
    if (!value.is_object()) Fail(where, "is not an object");
    return value;
}

// Testing the type first gives a message with the path instead of the JSON library's own
// exception.
std::string Text(const json& value, const std::string& where) {
    if (!value.is_string()) Fail(where, "is not a text");
    return value.get<std::string>();
}

// Only an absent member gives the empty text; one that is there with another type, null included,
// is a fault.
std::string OptionalText(const json& object, const char* name, const std::string& where) {
    const auto it = object.find(name);
    return it == object.end() ? std::string() : Text(*it, where + "/" + name);
}

// Whole numbers pass as well as fractions: both 3 and 3.5 are read.
float Number(const json& value, const std::string& where) {
    if (!value.is_number()) Fail(where, "is not a number");
    return value.get<float>();
}

// parse must return an optional. kind carries its own article, since the message reads: "Foo" is
// not an item class.
template <class Enum, class ParseFn>
Enum EnumAt(std::string_view name, ParseFn parse, const std::string& where, const char* kind) {
    const auto parsed = parse(name);
    if (!parsed) Fail(where, "\"" + std::string(name) + "\" is not " + kind);
    return *parsed;
}

// Throws without a message because it does not know the path; ReadTemplate catches this and fails
// again with one.
stats::StatModType ParseModType(std::string_view name) {
    if (name == "Flat") return stats::StatModType::Flat;
    if (name == "PercentAdd") return stats::StatModType::PercentAdd;
    if (name == "PercentMult") return stats::StatModType::PercentMult;
    throw ParseError{};
}

// Only statType is required. The order of reading matters, since later defaults come from earlier
// members: the name falls back to the statType text, value to baseValue and order to the modifier
// kind. With a baseValue of 5 and no value, both are 5.
StatTemplate ReadTemplate(const json& value, const std::string& where) {
    ObjectAt(value, where);
    StatTemplate t;
    const std::string statName = Text(Member(value, "statType", where), where + "/statType");
    t.statType = EnumAt<stats::StatType>(statName, stats::ParseStatType, where + "/statType", "a stat kind");
    t.name = value.contains("name") ? Text(value["name"], where + "/name") : statName;
    if (value.contains("statModType")) {
        const std::string mod = Text(value["statModType"], where + "/statModType");
        try {
            t.statModType = ParseModType(mod);
        } catch (const ParseError&) {
            Fail(where + "/statModType", "\"" + mod + "\" is not Flat, PercentAdd or PercentMult");
        }
    }
    if (value.contains("baseValue")) t.baseValue = Number(value["baseValue"], where + "/baseValue");
    t.value = value.contains("value") ? Number(value["value"], where + "/value") : t.baseValue;
    if (value.contains("order")) {
        if (!value["order"].is_number_integer()) Fail(where + "/order", "is not a whole number");
        t.order = value["order"].get<int>();
    } else {
        // Has to follow the reading of statModType, or the order would come from the default kind.
        t.order = static_cast<int>(t.statModType);
    }
    t.suffix = OptionalText(value, "suffix", where);
    return t;
}

// Classes that are not listed are simply missing from the result. Check insists on all of them for
// the icons it covers, but not for the visuals.
std::map<ItemClassType, std::string> ReadByClass(const json& value, const std::string& where) {
    std::map<ItemClassType, std::string> result;
    for (const auto& [key, entry] : ObjectAt(value, where).items()) {
        const auto type = EnumAt<ItemClassType>(key, ParseItemClassType, where, "an item class");
        result[type] = Text(entry, where + "/" + key);
    }
    return result;
}

// Requires itemData, toolsData and attributesConfig; the other members may be absent and then
// leave their part of the result empty. Members of the root it does not ask for are ignored.
ItemConfig ReadConfig(const json& root) {
    ObjectAt(root, "the file");
    ItemConfig config;
    for (const auto& [key, entry] : ObjectAt(Member(root, "itemData", "the file"), "itemData").items()) {
        const std::string where = "itemData/" + key;
        const auto type = EnumAt<ItemConfigType>(key, ParseItemConfigType, "itemData", "a config type");
        ObjectAt(entry, where);
        ItemData data;
        data.name = Text(Member(entry, "name", where), where + "/name");
        data.icons = ReadByClass(Member(entry, "icons", where), where + "/icons");
        if (entry.contains("visual")) data.visual = ReadByClass(entry["visual"], where + "/visual");
        config.itemData[type] = std::move(data);
    }
    for (const auto& [key, entry] : ObjectAt(Member(root, "toolsData", "the file"), "toolsData").items()) {
        const std::string where = "toolsData/" + key;
        const auto type = EnumAt<ItemConfigType>(key, ParseItemConfigType, "toolsData", "a config type");
        // The entry is made even when the object holds no tiers, so a tool can be present here and
        // still fail in Check.
        auto& tiers = config.toolsData[type];
        for (const auto& [tierKey, tierEntry] : ObjectAt(entry, where).items()) {
            const std::string at = where + "/" + tierKey;
            int tier = 0;
            try {
                std::size_t used = 0;
                // stoi stops at the first character that is no digit: "2x" gives 2 with used = 1,
                // and as the key is 2 long it is refused. A key without digits or too large for an
                // int makes stoi throw, and all these cases end in the same message.
                tier = std::stoi(tierKey, &used);
                if (used != tierKey.size()) throw std::invalid_argument(tierKey);
            } catch (const std::exception&) {
                Fail(at, "a tier is a whole number");
            }
            ObjectAt(tierEntry, at);
            ToolData data;
            data.icon = Text(Member(tierEntry, "icon", at), at + "/icon");
            data.name = Text(Member(tierEntry, "name", at), at + "/name");
            data.visual = OptionalText(tierEntry, "visual", at);
            const std::string color = Text(Member(tierEntry, "color", at), at + "/color");
            // The parser answers with an empty optional rather than a throw, so the fault is
            // raised here, where the path is known.
            const auto parsed = stats::ParseHexColor(color);
            if (!parsed) Fail(at + "/color", "\"" + color + "\" is not #RRGGBB or #RRGGBBAA");
            data.color = *parsed;
            tiers[tier] = std::move(data);
        }
    }
    const json& attributes = ObjectAt(Member(root, "attributesConfig", "the file"), "attributesConfig");
    // The section may be left out, and then no type has class stats.
    if (attributes.contains("attributes")) {
        for (const auto& [key, byClass] :
             ObjectAt(attributes["attributes"], "attributesConfig/attributes").items()) {
            const std::string where = "attributesConfig/attributes/" + key;
            const auto type = EnumAt<ItemType>(key, ParseItemType, where, "an item type");
            for (const auto& [classKey, list] : ObjectAt(byClass, where).items()) {
                const std::string at = where + "/" + classKey;
                const auto itemClass =
                    EnumAt<ItemClassType>(classKey, ParseItemClassType, at, "an item class");
                if (!list.is_array()) Fail(at, "is not a list");
                // Templates keep the order of the file. Their position counts from 0 in messages,
                // so the first one for a fire weapon is
                // "attributesConfig/attributes/Weapon/Fire/0".
                auto& templates = config.attributesConfig.attributes[type][itemClass];
                for (std::size_t i = 0; i < list.size(); ++i) {
                    templates.push_back(ReadTemplate(list[i], at + "/" + std::to_string(i)));
                }
            }
        }
    }
    // Optional while reading, but Check then asks for the Weapon entry, so a file without this
    // section is refused in the end. Each type has one template here, not a list.
    if (attributes.contains("defaultStats")) {
        for (const auto& [key, entry] :
             ObjectAt(attributes["defaultStats"], "attributesConfig/defaultStats").items()) {
            const std::string where = "attributesConfig/defaultStats/" + key;
            const auto type = EnumAt<ItemType>(key, ParseItemType, where, "an item type");
            config.attributesConfig.defaultStats[type] = ReadTemplate(entry, where);
        }
    }
    config.ringIcon = OptionalText(root, "ringIcon", "the file");
    config.chestIcon = OptionalText(root, "chestIcon", "the file");
    config.randomIcon = OptionalText(root, "randomIcon", "the file");
    if (root.contains("chestConfig")) {
        for (const auto& [key, list] : ObjectAt(root["chestConfig"], "chestConfig").items()) {
            const std::string where = "chestConfig/" + key;
            int id = 0;
            try {
                std::size_t used = 0;
                id = std::stoi(key, &used);
                if (used != key.size()) throw std::invalid_argument(key);
            } catch (const std::exception&) {
                Fail(where, "a chest id is a whole number");
            }
            // Refusing an empty list means that every chest id in the result has at least one
            // entry to pay out.
            if (!list.is_array() || list.empty()) Fail(where, "needs a list of at least one entry");
            auto& entries = config.chestConfig.chestData[id];
            for (std::size_t i = 0; i < list.size(); ++i) {
                const std::string at = where + "/" + std::to_string(i);
                const json& entry = ObjectAt(list[i], at);
                ChestLootEntry loot;
                // The presence of "rarity" decides the kind. Such an entry is a random item and
                // its resource members are not looked at; without it both resourceType and amount
                // are required.
                if (entry.contains("rarity")) {
                    loot.kind = ChestLootEntry::Kind::RandomItem;
                    const std::string rarity = Text(entry["rarity"], at + "/rarity");
                    loot.rarity = EnumAt<Rarity>(rarity, ParseRarity, at + "/rarity", "a rarity");
                } else {
                    const std::string resource =
                        Text(Member(entry, "resourceType", at), at + "/resourceType");
                    loot.resourceType = EnumAt<economy::ResourceType>(
                        resource, economy::ParseResourceType, at + "/resourceType", "a resource kind");
                    loot.amount = Number(Member(entry, "amount", at), at + "/amount");
                }
                entries.push_back(loot);
            }
        }
    }
    if (root.contains("namedItems")) {
        for (const auto& [key, entry] : ObjectAt(root["namedItems"], "namedItems").items()) {
            const std::string where = "namedItems/" + key;
            ObjectAt(entry, where);
            NamedItem item;
            item.itemType = EnumAt<ItemType>(Text(Member(entry, "itemType", where), where + "/itemType"),
                                             ParseItemType, where + "/itemType", "an item type");
            if (entry.contains("rarity")) {
                item.rarity = EnumAt<Rarity>(Text(entry["rarity"], where + "/rarity"), ParseRarity,
                                             where + "/rarity", "a rarity");
            }
            if (entry.contains("itemClassType")) {
                item.itemClassType =
                    EnumAt<ItemClassType>(Text(entry["itemClassType"], where + "/itemClassType"),
                                          ParseItemClassType, where + "/itemClassType", "an item class");
            }
            // Compares two yes-or-no answers and fails when they differ. A common item without a
            // class gives true and true and passes; a rare one without a class gives false and
            // true, and a common fire one true and false, so both are refused.
            if ((item.rarity == Rarity::Common) != (item.itemClassType == ItemClassType::None)) {
                Fail(where, "a common item has no class and every other item has one");
            }
            if (entry.contains("level")) {
                // The type is tested first, so get is not reached for a text or a fraction. The
                // lowest level let through is 1.
                if (!entry["level"].is_number_integer() || entry["level"].get<int>() < 1) {
                    Fail(where + "/level", "is not a whole number from 1");
                }
                item.level = entry["level"].get<int>();
            }
            config.namedItems[key] = item;
        }
    }
    return config;
}

// What items rely on when they are initialised.
void Check(const ItemConfig& config) {
    // Covers the config types numbered below kItemTypeCount; entries for higher ones are not
    // demanded. Each covered type needs an icon for all four classes, None included.
    for (int t = 0; t < static_cast<int>(kItemTypeCount); ++t) {
        const auto type = static_cast<ItemConfigType>(t);
        const std::string where = "itemData/" + std::string(ItemConfigTypeName(type));
        const auto data = config.itemData.find(type);
        if (data == config.itemData.end())
            Fail("itemData", "needs an entry for " + std::string(ItemConfigTypeName(type)));
        for (int c = 0; c < static_cast<int>(kItemClassTypeCount); ++c) {
            const auto itemClass = static_cast<ItemClassType>(c);
            if (!data->second.icons.contains(itemClass)) {
                Fail(where + "/icons", "needs an icon for " + std::string(ItemClassTypeName(itemClass)));
            }
        }
    }
    for (const ItemConfigType type : {ItemConfigType::Hatchet, ItemConfigType::PickAxe}) {
        const std::string where = "toolsData/" + std::string(ItemConfigTypeName(type));
        const auto tiers = config.toolsData.find(type);
        // A tool with no entry at all is caught inside the loop too, and is reported as missing
        // tier 1.
        for (int tier = 1; tier <= ItemConfig::kToolTiers; ++tier) {
            if (tiers == config.toolsData.end() || !tiers->second.contains(tier)) {
                Fail(where, "needs tier " + std::to_string(tier));
            }
        }
    }
    // Weapon is the one type whose default stat is demanded; the other types may go without.
    if (!config.attributesConfig.defaultStats.contains(ItemType::Weapon)) {
        Fail("attributesConfig/defaultStats", "needs an entry for Weapon");
    }
}

}  // namespace

// Gives each entry already in itemData an empty icon for every class it lacks; try_emplace leaves
// existing icons alone. Parse does not call this, so in a parsed file a missing icon under a
// checked type stays a fault.
void ItemConfig::InitDefault() {
    for (auto& [type, data] : itemData) {
        for (int c = 0; c < static_cast<int>(kItemClassTypeCount); ++c) {
            data.icons.try_emplace(static_cast<ItemClassType>(c));
        }
    }
}

// Sets error only on failure and leaves it alone on success.
std::optional<ItemConfig> ItemConfig::Parse(std::string_view text, std::string& error) {
    platform::JsonFault fault;
    const std::optional<json> parsed = platform::JsonText::Parse(text, fault);
    if (!parsed) {
        // A fault without a pointer gives the bare problem, with no path or colon before it.
        error = (fault.pointer.empty() ? "" : fault.pointer + ": ") + fault.problem;
        return std::nullopt;
    }
    // The readers return references into this tree, so parsed has to live until ReadConfig is
    // done; the configuration holds copies.
    const json& root = *parsed;
    try {
        ItemConfig config = ReadConfig(root);
        Check(config);
        return config;
    } catch (const ParseError& e) {
        // Keys of the file may be quoted; the message stays one line.
        error = platform::ShowControls(e.message);
    } catch (const json::exception& e) {
        // Exceptions of the JSON library itself end up as the same kind of one-line error, so they
        // do not reach the caller.
        error = platform::ShowControls(e.what());
    }
    return std::nullopt;
}

// Puts the file's name in front of either fault, so a message runs from the file to the path
// inside it and then the problem.
std::optional<ItemConfig> ItemConfig::Load(const std::filesystem::path& file, std::string& error) {
    std::string problem;
    const auto text = platform::ReadTextFile(file, problem);
    if (!text) {
        error = "cannot read " + file.string() + ": " + problem;
        return std::nullopt;
    }
    auto parsed = Parse(*text, error);
    if (!parsed) error = file.string() + ": " + error;
    return parsed;
}

}  // namespace zorvic::items
