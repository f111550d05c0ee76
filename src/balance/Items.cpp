/*
 * Computes item stats, level caps and prices from closed formulas and small tables. Tier and
 * rarity share one numbering, so a tier picks a multiplier that scales the per-level part of most
 * stats. Prices come back as a Cost naming the resource to pay in.
 */
#include "balance/Items.h"

#include <array>
#include <stdexcept>

#include "balance/BalanceMath.h"
#include "core/FloatExtension.h"

namespace zorvic::balance {

using economy::Cost;
using economy::ResourceType;
using stats::StatType;

float Items::GetTierMultiplier(int tier) {
    static constexpr std::array<float, 7> kMultipliers = {1.0f, 1.2f, 1.4f, 1.7f, 2.2f, 3.0f, 5.0f};
    return tier >= 0 && tier <= 6 ? kMultipliers[static_cast<std::size_t>(tier)] : 1.0f;
}

float Items::GetValue(StatType statType, int level, int tier) {
    const float m = GetTierMultiplier(tier);
    const auto l = static_cast<float>(level);
    const auto t = static_cast<float>(tier);
    switch (statType) {
        case StatType::Attack:
            // Attack at level 10, tier 2 is 10 * 3 + 1.4 * 10 = 44.
            return ToFloat(10 * (Whole{tier} + 1)) + m * l;
        case StatType::Health:
            return ToFloat(100 * (Whole{tier} + 1)) + 10.0f * m * l;
        case StatType::Speed:
            return ToFloat(Whole{level} + 10 * Whole{tier} + 30);
        case StatType::Regen:
            return 0.5f * t + 0.5f + 0.06f * m * l;
        case StatType::AttackSpeed:
            return ToFloat(Whole{level} + (5 * Whole{tier} + 20));
        case StatType::Defense:
            return ToFloat(2 * Whole{tier} + 1) + 0.2f * m * l;
        default:
            // The IsValid test comes first, so a number outside the enumeration throws even when
            // it compares below GoldDrop.
            if (stats::IsValid(statType) && statType <= StatType::GoldDrop) return 0.0f;
            throw std::out_of_range("statType");
    }
}

Cost Items::GetUpgradeCost(int level) {
    const auto l = static_cast<float>(level);
    // At level 20 the sum is 1 + 4 + 2 + 3.33 = 10.33, which rounds to 10 before CircleNumber.
    const float e = RoundEven(1.0f + 0.2f * l + l * l / 200.0f + l * l * l / 2400.0f);
    // The fifth power dominates at high levels. Level 0 gives 10 * 1 + 20 = 30, and level 10 gives
    // 10 * 32 + 120 = 440, before CircleNumber.
    const float g = 10.0f * Pow(0.1f * ToFloat(Whole{level} + 10), 5.0f) + ToFloat(10 * Whole{level} + 20);
    return Cost{{ResourceType::MoonEssence, core::FloatExtension::CircleNumber(e)},
                {ResourceType::Gold, core::FloatExtension::CircleNumber(g)}};
}

Cost Items::GetRingUpgradeCost(int level, float ringPower) {
    // Level 2 with ringPower 10 gives 2 * (2 * 1.6 + 1) = 8.4, so 8 runes.
    const float runes =
        RoundEven((1.0f + 0.5f * static_cast<float>(level)) * (2.0f * Pow(1.6f, 0.1f * ringPower) + 1.0f));
    return Cost{{ResourceType::Rune, runes}};
}

Cost Items::GetCraftCost(int tries, ResourceType resource) {
    static constexpr std::array<float, 15> kTable = {
        200, 400, 600, 1000, 2000, 3000, 5000, 10000, 15000, 40000, 80000, 120000, 250000, 500000, 1000000};
    if (tries < 0) throw std::out_of_range("tries");
    if (tries < 15) return Cost{{resource, kTable[static_cast<std::size_t>(tries)]}};
    // Counts from the last table entry, index 14, so the first craft past the table has over = 1.
    // Both factors then grow: 15 tries cost 1.25 * 1000000 = 1250000, and 16 cost 1.5625 * 1000000
    // * 2 = 3125000.
    const auto over = static_cast<float>(tries - 14);
    return Cost{{resource, Pow(1.25f, over) * 1000000.0f * over}};
}

int Items::GetMaxLevel(Rarity rarity) {
    switch (rarity) {
        case Rarity::Common:
            return 10;
        case Rarity::Uncommon:
            return 40;
        case Rarity::Rare:
            return 60;
        case Rarity::Epic:
            return 80;
        case Rarity::Legendary:
            return 100;
        case Rarity::Mythical:
            return 140;
        case Rarity::Immortal:
            return 200;
    }
    // Reached by a number outside the enumeration, as the switch has no default.
    throw std::out_of_range("rarity");
}

Cost Items::GetTraidersItemCost(Rarity rarity) {
    switch (rarity) {
        case Rarity::Common:
            return Cost{{ResourceType::LuckyCoin, 3}};
        case Rarity::Uncommon:
            return Cost{{ResourceType::LuckyCoin, 10}};
        case Rarity::Rare:
            return Cost{{ResourceType::LuckyCoin, 32}};
        case Rarity::Epic:
            return Cost{{ResourceType::LuckyCoin, 100}};
        case Rarity::Legendary:
        case Rarity::Mythical:
        case Rarity::Immortal:
            // An empty Cost, not a zero amount of coins.
            return Cost{};
    }
    throw std::out_of_range("rarity");
}

}  // namespace zorvic::balance
