/*
 * Holds the fixed numbers of the tool ladder and hands them out by tier. Get returns a reference
 * into a constant table, which stays valid for the whole run.
 */
#include "items/ToolTiers.h"

#include <stdexcept>

namespace zorvic::items {

namespace {

using S = stats::StatType;

// Columns follow the field order of ToolTier. In the third row main 40 and goal factor 10 put a
// goal at every 400 gathered, and the price is 150. A row left out would still compile and leave a
// zeroed tier at the end.
constexpr std::array<ToolTier, ToolTiers::kCount> kTiers = {{
    {10, 2, 4, 10, 2, S::Attack, 2, S::Health, 15},
    {20, 3, 6, 40, 4, S::Speed, 30, S::AttackSpeed, 15},
    {40, 5, 10, 150, 8, S::Regen, 2, S::Splash, 5},
    {75, 8, 15, 600, 15, S::Attack, 5, S::Health, 50},
    {120, 12, 25, 3000, 24, S::Crit, 2, S::CritMult, 20},
    {180, 16, 35, 10000, 36, S::Evasion, 10, S::LifeSteal, 20},
    {240, 20, 50, 35000, 48, S::Speed, 30, S::AttackSpeed, 15},
    {300, 25, 75, 120000, 60, S::Crit, 2, S::CritMult, 20},
    {400, 30, 110, 600000, 80, S::Attack, 10, S::Health, 100},
    {500, 40, 230, 2200000, 100, S::GoldDrop, 20, S::Defense, 25},
    {600, 50, 300, 7000000, 120, S::RangeResistance, 10, S::MeleeResistance, 10},
    {750, 70, 430, 18000000, 150, S::Attack, 12, S::Health, 120},
    {1000, 90, 580, 52000000, 200, S::Regen, 10, S::Evasion, 10},
    {1250, 110, 750, 125000000, 250, S::WoodPerHit, 200, S::StonePerHit, 200},
    {1600, 140, 900, 300000000, 320, S::Attack, 50, S::Health, 500},
}};

}  // namespace

const ToolTier& ToolTiers::Get(int tier) {
    if (tier < 1 || tier > kCount) throw std::out_of_range("tier");
    return kTiers[static_cast<std::size_t>(tier - 1)];
}

// Unlike Get, this does no range check: tiers below 1 give 5 and those above 15 give 15.
float ToolTiers::DropReward(int tier) {
    if (tier <= 5) return 5;
    if (tier <= 10) return 10;
    return 15;
}

}  // namespace zorvic::items
