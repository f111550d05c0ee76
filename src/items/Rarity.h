// How rare an item is; also the tier argument of the item formulas.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace zorvic::items {

enum class Rarity : std::int32_t {
    Common = 0,
    Uncommon = 1,
    Rare = 2,
    Epic = 3,
    Legendary = 4,
    Mythical = 5,
    Immortal = 6,
};

inline constexpr std::array<std::string_view, 7> kRarityNames = {"Common",    "Uncommon", "Rare",    "Epic",
                                                                 "Legendary", "Mythical", "Immortal"};

constexpr std::optional<Rarity> ParseRarity(std::string_view name) {
    for (std::size_t i = 0; i < kRarityNames.size(); ++i) {
        if (kRarityNames[i] == name) return static_cast<Rarity>(i);
    }
    return std::nullopt;
}

}  // namespace zorvic::items
