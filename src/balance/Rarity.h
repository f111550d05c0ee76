// How rare an item is; also the tier argument of the item formulas.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/EnumNames.h"

namespace zorvic::balance {

// The numbers index kRarityNames here and the rows of AttackModifiers, so they must stay
// consecutive from 0.
enum class Rarity : std::int32_t {
    Common = 0,
    Uncommon = 1,
    Rare = 2,
    Epic = 3,
    Legendary = 4,
    Mythical = 5,
    Immortal = 6,
};

// Must keep the order of the enumerators, as names are looked up by position.
inline constexpr std::array<std::string_view, 7> kRarityNames = {"Common",    "Uncommon", "Rare",    "Epic",
                                                                 "Legendary", "Mythical", "Immortal"};

// Has to match the number of enumerators, because IsValid takes its upper bound from it.
inline constexpr std::size_t kRarityCount = 7;

constexpr bool IsValid(Rarity rarity) {
    return core::EnumInRange<kRarityCount>(rarity);
}
constexpr std::string_view RarityName(Rarity rarity) {
    return core::EnumName(kRarityNames, rarity);
}

constexpr std::optional<Rarity> ParseRarity(std::string_view name) {
    return core::EnumFromName<Rarity>(kRarityNames, name);
}

}  // namespace zorvic::balance
