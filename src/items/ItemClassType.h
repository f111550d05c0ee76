// The elemental class of an item: None for common items, otherwise one of the
// three elements; on a weapon it picks the on-hit effect.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/EnumNames.h"

namespace zorvic::items {

enum class ItemClassType : std::int32_t {
    None = 0,
    Fire = 1,
    Poison = 2,
    Electro = 3,
};

inline constexpr std::size_t kItemClassTypeCount = 4;
inline constexpr std::array<std::string_view, kItemClassTypeCount> kItemClassTypeNames = {
    "None", "Fire", "Poison", "Electro"};

constexpr bool IsValid(ItemClassType type) {
    return core::EnumInRange<kItemClassTypeCount>(type);
}
constexpr std::string_view ItemClassTypeName(ItemClassType type) {
    return core::EnumName(kItemClassTypeNames, type);
}
constexpr std::optional<ItemClassType> ParseItemClassType(std::string_view name) {
    return core::EnumFromName<ItemClassType>(kItemClassTypeNames, name);
}

}  // namespace zorvic::items
