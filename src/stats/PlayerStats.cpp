/*
 * Builds the hero's stats from a fixed table and finds them by kind. The constructor makes one
 * Stat per row; stats_ owns them in table order, while byType_ points at the same objects by enum
 * number. Find and Has accept any value, and operator[] builds on Find but throws instead of
 * returning null.
 */
#include "stats/PlayerStats.h"

#include <stdexcept>
#include <string>

namespace zorvic::stats {

const std::array<PlayerStats::Row, 30>& PlayerStats::Table() {
    using enum StatType;
    static const std::array<Row, 30> table = {{
        {Attack, 10, ""},       {Health, 100, ""},      {Defense, 0, ""},         {Speed, 280, ""},
        {Regen, 0, ""},         {Crit, 0, "%"},         {AttackSpeed, 100, ""},   {CritMult, 200, "%"},
        {Splash, 0, "%"},       {LifeSteal, 0, ""},     {Evasion, 0, "%"},        {Luck, 0, "%"},
        {WoodPerHit, 0, "%"},   {StonePerHit, 0, "%"},  {GoldIncome, 0, ""},      {WoodDamage, 0, ""},
        {StoneDamage, 0, ""},   {GoldDrop, 100, "%"},   {WoodDrop, 100, "%"},     {StoneDrop, 100, "%"},
        {CounterAttack, 0, ""}, {ReturnDamage, 0, ""},  {MeleeResistance, 0, ""}, {RangeResistance, 0, ""},
        {HealthPerKill, 0, ""}, {HealthPerMine, 0, ""}, {SplashChance, 25, "%"},  {LifeSteelChance, 25, "%"},
        {Bash, 0, ""},          {StrongHit, 0, ""},
    }};
    return table;
}

PlayerStats::PlayerStats(StatsData statsData) : statsData(std::move(statsData)) {
    for (const Row& row : Table()) {
        stats_.push_back(std::make_unique<Stat>(std::string(StatTypeName(row.type)), row.type, row.base,
                                                std::string(row.suffix)));
        // The pointer stays good as stats_ grows, because only the unique_ptr moves. Row order is
        // not enum order: Defense is the third row but lands in slot 10. Kinds without a row keep
        // a null slot.
        byType_[static_cast<std::size_t>(row.type)] = stats_.back().get();
    }
}

Stat* PlayerStats::Find(StatType type) {
    // The range check comes first, so a value outside the enumeration never indexes the array.
    return IsValid(type) ? byType_[static_cast<std::size_t>(type)] : nullptr;
}

bool PlayerStats::Has(StatType type) const {
    return IsValid(type) && byType_[static_cast<std::size_t>(type)] != nullptr;
}

Stat& PlayerStats::operator[](StatType type) {
    Stat* stat = Find(type);
    if (!stat) throw std::out_of_range("statType");
    return *stat;
}

}  // namespace zorvic::stats
