// Stat values and prices of equipment, rings, smith crafts and trader offers.
#pragma once

#include "balance/Rarity.h"
#include "economy/Cost.h"
#include "economy/ResourceType.h"
#include "stats/StatType.h"

namespace zorvic::balance {

class Items {
public:
    // m(T): 1, 1.2, 1.4, 1.7, 2.2, 3 for tiers 0 to 5, 5 for tier 6, 1 for any other.
    static float GetTierMultiplier(int tier);

    // One stat of an equipment item at item level and tier (the tier is the
    // rarity's number). Kinds up to GoldDrop without a rule give 0; kinds above
    // GoldDrop throw std::out_of_range("statType").
    static float GetValue(stats::StatType statType, int level, int tier);

    // The price of an equipment item's next level, in moon essence and gold.
    static economy::Cost GetUpgradeCost(int level);

    // The price of a ring's next level, in runes; ringPower is the value the ring
    // was generated with.
    static economy::Cost GetRingUpgradeCost(int level, float ringPower);

    // A smith craft after `tries` earlier crafts in the chain, in the resource;
    // negative tries throw std::out_of_range("tries").
    static economy::Cost GetCraftCost(int tries, economy::ResourceType resource);

    static int GetMaxLevel(Rarity rarity);

    // Lucky coins for a trader offer; nothing to pay for Legendary and above.
    static economy::Cost GetTraidersItemCost(Rarity rarity);
};

}  // namespace zorvic::balance
