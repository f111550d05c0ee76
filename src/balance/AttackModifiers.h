// The elemental on-hit numbers of weapons by rarity, from the weapon's main
// damage d. A rarity outside the enumeration gives 0 everywhere.
#pragma once

#include "balance/Rarity.h"

namespace zorvic::balance {

class AttackModifiers {
public:
    static float GetFireDamage(Rarity rarity, float damage);
    static float GetPoisonDamage(Rarity rarity, float damage);
    static int GetPoisonCountStack(Rarity rarity);
    static float GetShockDamage(Rarity rarity, float damage);
    static int GetShockChainLength(Rarity rarity);
};

}  // namespace zorvic::balance
