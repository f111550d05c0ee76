/*
 * Works out elemental hit numbers by picking a table row for the rarity and applying share *
 * damage + base. Stack counts and chain lengths come straight from the row.
 */
#include "balance/AttackModifiers.h"

#include <array>

namespace zorvic::balance {

namespace {

// A share multiplies the weapon's damage; a base is added whatever the damage.
struct Row {
    float fireShare, fireBase;
    float poisonShare, poisonBase;
    int poisonStacks;
    float shockShare, shockBase;
    int shockChain;
};

// By rarity, Common to Immortal. The uncommon fire base is below the common one, as designed.
constexpr std::array<Row, 7> kRows = {{
    {0.1f, 5, 0.1f, 10, 1, 0.1f, 20, 2},
    {0.1f, 3, 0.1f, 10, 1, 0.3f, 30, 3},
    {0.12f, 5, 0.1f, 15, 2, 0.3f, 50, 3},
    {0.15f, 7, 0.15f, 30, 3, 0.3f, 70, 4},
    {0.2f, 10, 0.15f, 45, 4, 0.3f, 100, 5},
    {0.25f, 10, 0.2f, 60, 5, 0.3f, 150, 6},
    {0.3f, 10, 0.25f, 100, 7, 0.3f, 200, 8},
}};

// With share and base both zero, the damage formulas need no special case for a bad rarity.
constexpr Row kNone{0, 0, 0, 0, 0, 0, 0, 0};

const Row& RowOf(Rarity rarity) {
    // The index stays signed so that a negative value fails the range test before the cast to
    // size_t.
    const auto index = static_cast<int>(rarity);
    return index >= 0 && index < static_cast<int>(kRows.size()) ? kRows[static_cast<std::size_t>(index)]
                                                                : kNone;
}

}  // namespace

float AttackModifiers::GetFireDamage(Rarity rarity, float damage) {
    const Row& row = RowOf(rarity);
    // Rare with damage 100 gives 0.12 * 100 + 5 = 17.
    return row.fireShare * damage + row.fireBase;
}

float AttackModifiers::GetPoisonDamage(Rarity rarity, float damage) {
    const Row& row = RowOf(rarity);
    return row.poisonShare * damage + row.poisonBase;
}

int AttackModifiers::GetPoisonCountStack(Rarity rarity) {
    return RowOf(rarity).poisonStacks;
}

float AttackModifiers::GetShockDamage(Rarity rarity, float damage) {
    const Row& row = RowOf(rarity);
    return row.shockShare * damage + row.shockBase;
}

int AttackModifiers::GetShockChainLength(Rarity rarity) {
    return RowOf(rarity).shockChain;
}

}  // namespace zorvic::balance
