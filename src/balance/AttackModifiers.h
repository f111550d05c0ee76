// The elemental on-hit numbers of weapons by rarity, from the weapon's main
// damage d. A rarity outside the enumeration gives 0 everywhere.
#pragma once

#include "items/Rarity.h"

namespace zorvic::balance {

class AttackModifiers {
public:
    static float GetFireDamage(items::Rarity rarity, float damage);
    static float GetPoisonDamage(items::Rarity rarity, float damage);
    static int GetPoisonCountStack(items::Rarity rarity);
    static float GetShockDamage(items::Rarity rarity, float damage);
    static int GetShockChainLength(items::Rarity rarity);
};

}  // namespace zorvic::balance
