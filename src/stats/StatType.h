// The kinds of stat. A kind's text name is written wherever a stat's name is:
// the hero's stat names, save keys and labels. WoodDamage and StoneDamage have
// blank text names of 10 and 11 spaces, which keeps them distinct in keys.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/EnumNames.h"

namespace zorvic::stats {

enum class StatType : std::int32_t {
    Attack = 0,
    Health = 1,
    Speed = 2,
    Regen = 3,
    Crit = 4,
    AttackSpeed = 5,
    MineIncome = 6,
    MineCapacity = 7,
    CritMult = 8,
    Splash = 9,
    Defense = 10,
    LifeSteal = 11,
    Evasion = 12,
    Luck = 13,
    WoodPerHit = 14,
    StonePerHit = 15,
    Bash = 16,
    MineAddIncome = 17,
    GoldIncome = 18,
    WoodDamage = 19,
    StoneDamage = 20,
    GoldDrop = 21,
    StrongHit = 22,
    RangeResistance = 23,
    MeleeResistance = 24,
    ReturnDamage = 25,
    CounterAttack = 26,
    HealthPerKill = 27,
    HealthPerMine = 28,
    SplashChance = 29,
    LifeSteelChance = 30,
    StoneDrop = 31,
    WoodDrop = 32,
};

inline constexpr std::size_t kStatTypeCount = 33;

// The identifiers, as code and data files spell them.
inline constexpr std::array<std::string_view, kStatTypeCount> kStatTypeIdentifiers = {
    "Attack",          "Health",       "Speed",         "Regen",         "Crit",          "AttackSpeed",
    "MineIncome",      "MineCapacity", "CritMult",      "Splash",        "Defense",       "LifeSteal",
    "Evasion",         "Luck",         "WoodPerHit",    "StonePerHit",   "Bash",          "MineAddIncome",
    "GoldIncome",      "WoodDamage",   "StoneDamage",   "GoldDrop",      "StrongHit",     "RangeResistance",
    "MeleeResistance", "ReturnDamage", "CounterAttack", "HealthPerKill", "HealthPerMine", "SplashChance",
    "LifeSteelChance", "StoneDrop",    "WoodDrop"};

constexpr bool IsValid(StatType type) {
    return core::EnumInRange<kStatTypeCount>(type);
}

// Empty for a value outside the enumeration.
constexpr std::string_view StatTypeIdentifier(StatType type) {
    return core::EnumName(kStatTypeIdentifiers, type);
}

// The text name: the identifier, except the two blank names. Empty for a value
// outside the enumeration.
constexpr std::string_view StatTypeName(StatType type) {
    if (type == StatType::WoodDamage) return "          ";
    if (type == StatType::StoneDamage) return "           ";
    return StatTypeIdentifier(type);
}

constexpr std::array<StatType, kStatTypeCount> AllStatTypes() {
    return core::AllEnumValues<StatType, kStatTypeCount>();
}

// By identifier ("WoodDamage"), not by the blank text names.
constexpr std::optional<StatType> ParseStatType(std::string_view identifier) {
    return core::EnumFromName<StatType>(kStatTypeIdentifiers, identifier);
}

}  // namespace zorvic::stats
