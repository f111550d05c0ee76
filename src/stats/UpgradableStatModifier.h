// A modifier whose value follows a saved upgrade level, bought level by level
// with wallet resources: the training base and the mines are made of them.
// Construction computes nothing; the owner calls UpdateValue() once afterwards
// (and after changing maxLevel) to fill the price and the value.
#pragma once

#include <climits>
#include <functional>
#include <string>

#include "core/Savable.h"
#include "economy/Cost.h"
#include "platform/base/Event.h"
#include "stats/IUpgradable.h"
#include "stats/StatModifier.h"

namespace zorvic::stats {

class UpgradableStatModifier : public StatModifier, public IUpgradable {
public:
    using CostFunction = std::function<economy::Cost(int level)>;
    static constexpr int kNoMaxLevel = INT_MAX;

    // The level is saved under the key `name`.
    UpgradableStatModifier(std::string name, StatType statType, ValueFunction getValue, CostFunction getCost,
                           StatModType type, int defaultLevel = 0);
    UpgradableStatModifier(std::string name, StatType statType, ValueFunction getValue, CostFunction getCost,
                           StatModType type, std::string suffix, const void* source);
    UpgradableStatModifier(std::string name, StatType statType, ValueFunction getValue, CostFunction getCost,
                           StatModType type, int order, std::string suffix, const void* source);

    using StatModifier::UpdateValue;
    bool CanUpgrade(economy::ResourcesData& money) override;
    void TryUpgrade(economy::ResourcesData& money) override;
    // cost = getCost(level); value = getValue(level) (every holding stat
    // recomputes); then OnUpgrade.
    virtual void UpdateValue();

    bool IsMaxLevel() { return level.Value() >= maxLevel; }
    // "7", or "7/10" when the level is capped.
    std::string GetLevelInfo();

    platform::Event<> OnUpgrade;
    core::SavableInt level;
    int maxLevel = kNoMaxLevel;
    economy::Cost cost;
    CostFunction getCost;
};

}  // namespace zorvic::stats
