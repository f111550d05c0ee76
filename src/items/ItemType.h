// The equipment slot an item goes into.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/EnumNames.h"

namespace zorvic::items {

// Numbers the slots from 0 without gaps, so that one count and one name table can serve the range
// check and the conversions to and from text.
enum class ItemType : std::int32_t {
    Weapon = 0,
    Shield = 1,
    Helmet = 2,
    Armor = 3,
    Gloves = 4,
    Boots = 5,
};

inline constexpr std::size_t kItemTypeCount = 6;
// Names stand in the order of the enum values: "Helmet" is at index 2. A missing name would still
// compile and leave an empty entry at the end.
inline constexpr std::array<std::string_view, kItemTypeCount> kItemTypeNames = {"Weapon", "Shield", "Helmet",
                                                                                "Armor",  "Gloves", "Boots"};

constexpr bool IsValid(ItemType type) {
    return core::EnumInRange<kItemTypeCount>(type);
}
constexpr std::string_view ItemTypeName(ItemType type) {
    return core::EnumName(kItemTypeNames, type);
}
constexpr std::optional<ItemType> ParseItemType(std::string_view name) {
    return core::EnumFromName<ItemType>(kItemTypeNames, name);
}

}  // namespace zorvic::items
