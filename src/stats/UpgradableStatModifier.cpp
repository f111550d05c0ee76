/*
 * Ties a modifier's value and price to its upgrade level. A purchase goes through TryUpgrade,
 * which checks, pays, raises the level and calls UpdateValue. That refreshes cost and value from
 * the level and raises OnUpgrade. The stored cost is therefore the price of the next level.
 */
#include "stats/UpgradableStatModifier.h"

#include <utility>

#include "economy/ResourcesData.h"

namespace zorvic::stats {

UpgradableStatModifier::UpgradableStatModifier(std::string name, StatType statType, ValueFunction getValue,
                                               CostFunction getCost, StatModType type, int defaultLevel)
    : StatModifier(std::move(name), statType, std::move(getValue), type, static_cast<int>(type), "", nullptr),
      level(this->name, defaultLevel),
      getCost(std::move(getCost)) {}

UpgradableStatModifier::UpgradableStatModifier(std::string name, StatType statType, ValueFunction getValue,
                                               CostFunction getCost, StatModType type, std::string suffix,
                                               const void* source)
    : UpgradableStatModifier(std::move(name), statType, std::move(getValue), std::move(getCost), type,
                             static_cast<int>(type), std::move(suffix), source) {}

UpgradableStatModifier::UpgradableStatModifier(std::string name, StatType statType, ValueFunction getValue,
                                               CostFunction getCost, StatModType type, int order,
                                               std::string suffix, const void* source)
    : StatModifier(std::move(name), statType, std::move(getValue), type, order, std::move(suffix), source),
      level(this->name, 0),
      getCost(std::move(getCost)) {}

bool UpgradableStatModifier::CanUpgrade(economy::ResourcesData& money) {
    // Below rather than unequal: a saved level above a lowered cap stays put.
    return money >= cost && level.Value() < maxLevel;
}

void UpgradableStatModifier::TryUpgrade(economy::ResourcesData& money) {
    if (!CanUpgrade(money)) return;
    // Pay before the level moves, as UpdateValue replaces cost. With prices 10 and then 20, a
    // wallet of 25 drops to 15, and a second try does nothing.
    money -= cost;
    level.SetValue(level.Value() + 1);
    UpdateValue();
}

void UpgradableStatModifier::UpdateValue() {
    const int current = level.Value();
    // The price is set before the value, so handlers run by SetValue already see the new one.
    // OnUpgrade is raised on every call, not just after a purchase.
    if (getCost) cost = getCost(current);
    if (getValue) SetValue(getValue(current));
    OnUpgrade.Invoke();
}

std::string UpgradableStatModifier::GetLevelInfo() {
    std::string text = std::to_string(level.Value());
    if (maxLevel != kNoMaxLevel) text += "/" + std::to_string(maxLevel);
    return text;
}

}  // namespace zorvic::stats
