// The item configuration: names, icons and visuals per config type and class,
// the tool data of every tier, the stat templates of equipment and the chest
// loot tables. Authored in data/items.json; items read it when initialised.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "balance/Rarity.h"
#include "economy/ResourceType.h"
#include "items/ItemClassType.h"
#include "items/ItemConfigType.h"
#include "items/ItemType.h"
#include "platform/base/Math.h"
#include "stats/StatModType.h"
#include "stats/StatType.h"

namespace zorvic::items {

using balance::ParseRarity;
using balance::Rarity;

struct ItemData {
    std::map<ItemClassType, std::string> icons;
    std::string name;
    std::map<ItemClassType, std::string> visual;  // model template per class; a class may have none
};

struct ToolData {
    std::string icon;
    platform::Color color{1, 1, 1, 1};
    std::string name;
    std::string visual;
};

// A stat modifier as authored: what an item's stat is copied from.
struct StatTemplate {
    std::string name;
    stats::StatType statType = stats::StatType::Attack;
    stats::StatModType statModType = stats::StatModType::Flat;
    float value = 0;
    float baseValue = 0;
    int order = 0;  // -1: the class stat keeps its base value whatever the rarity
    std::string suffix;
};

struct AttributesConfig {
    std::map<ItemType, std::map<ItemClassType, std::vector<StatTemplate>>> attributes;
    std::map<ItemType, StatTemplate> defaultStats;
};

// One entry of a chest's loot: resources, or a random item of a rarity.
struct ChestLootEntry {
    enum class Kind { Resources, RandomItem };
    Kind kind = Kind::Resources;
    economy::ResourceType resourceType = economy::ResourceType::Gold;
    float amount = 0;
    Rarity rarity = Rarity::Common;
};

// An authored piece of equipment, named so that drop tables can refer to it.
struct NamedItem {
    ItemType itemType = ItemType::Weapon;
    Rarity rarity = Rarity::Common;
    ItemClassType itemClassType = ItemClassType::None;
    int level = 1;
};

struct ChestConfig {
    std::map<int, std::vector<ChestLootEntry>> chestData;  // by chest id
};

struct ItemConfig {
    static constexpr int kToolTiers = 15;

    std::map<ItemConfigType, ItemData> itemData;
    std::map<ItemConfigType, std::map<int, ToolData>> toolsData;  // by tier 1..15
    AttributesConfig attributesConfig;
    std::string ringIcon;
    std::string chestIcon;
    std::string randomIcon;
    ChestConfig chestConfig;
    std::map<std::string, NamedItem, std::less<>> namedItems;

    // Gives every itemData entry an empty icon for each class it lacks.
    void InitDefault();

    // Parses the authored text and checks what items rely on (icons of every
    // class for the equipment config types, every tool tier, a default stat
    // for weapons); on any fault returns nothing and says what in error.
    static std::optional<ItemConfig> Parse(std::string_view text, std::string& error);
    static std::optional<ItemConfig> Load(const std::filesystem::path& file, std::string& error);
};

}  // namespace zorvic::items
