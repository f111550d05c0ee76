// Which naming and visual entry of the item configuration an item uses. For
// generated armour and weapons it carries the same number as the item type;
// tools are Hatchet or PickAxe, rings keep 0 (Sword), chests are Chest.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/EnumNames.h"

namespace zorvic::items {

enum class ItemConfigType : std::int32_t {
    Sword = 0,
    Shield = 1,
    Helmet = 2,
    Armor = 3,
    Gloves = 4,
    Boots = 5,
    Ring = 6,
    Hatchet = 7,
    PickAxe = 8,
    Chest = 9,
};

inline constexpr std::size_t kItemConfigTypeCount = 10;
inline constexpr std::array<std::string_view, kItemConfigTypeCount> kItemConfigTypeNames = {
    "Sword", "Shield", "Helmet", "Armor", "Gloves", "Boots", "Ring", "Hatchet", "PickAxe", "Chest"};

constexpr bool IsValid(ItemConfigType type) {
    return core::EnumInRange<kItemConfigTypeCount>(type);
}
constexpr std::string_view ItemConfigTypeName(ItemConfigType type) {
    return core::EnumName(kItemConfigTypeNames, type);
}
constexpr std::optional<ItemConfigType> ParseItemConfigType(std::string_view name) {
    return core::EnumFromName<ItemConfigType>(kItemConfigTypeNames, name);
}

}  // namespace zorvic::items
