// Medal: one (tier, stat) pair of the medal table: a saved level from 0 to 100
// (key: the stat's name followed by the tier's, "AttackBronze") and one
// modifier on the hero's stat of that kind worth the tier's value at that
// level. PercentMult with "%" for the wood and stone damage and drop stats,
// Flat otherwise. onUpgrade is raised after every level gained.
#pragma once

#include <string>

#include "balance/MedalType.h"
#include "core/Savable.h"
#include "platform/base/Event.h"
#include "stats/StatModifier.h"
#include "stats/StatType.h"

namespace zorvic::stats {
class StatsData;
}

namespace zorvic::progression {

class Medal {
public:
    static constexpr int kMaxLevel = 100;

    // Init: binds the level and gives the modifier its value at once.
    Medal(stats::StatType statType, balance::MedalType medalType);
    Medal(const Medal&) = delete;
    Medal& operator=(const Medal&) = delete;

    // The modifier's value for the current level.
    void UpdateValue();
    bool CanUpgrade() { return level.Value() < maxLevel; }
    // One level more, unless at the cap; whether it rose.
    bool AddLevel();
    // "Increases  Attack +4.5 <color=#00DD00>(5" : the current value, then
    // what the next level would give.
    std::string GetDescription();
    // The same with the stat named for the player (the stat table's name: the
    // modifiers of some stats carry blank names); the modifier's name when the
    // table has none.
    std::string GetDescription(const stats::StatsData* statsData);

    stats::StatType GetStatType() const { return statModifier.statType; }
    const std::string& Suffix() const { return statModifier.suffix; }

    core::SavableInt level;
    int maxLevel = kMaxLevel;
    balance::MedalType medalType;
    stats::StatModifier statModifier;
    platform::Event<> onUpgrade;

private:
    std::string Describe(const std::string& statName);
};

std::string_view MedalTypeName(balance::MedalType type);

}  // namespace zorvic::progression
