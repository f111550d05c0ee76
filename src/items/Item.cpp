/*
 * Rebuilds an item's derived data and carries out its upgrades, with the stats and prices
 * themselves left to the subclasses.
 */
#include "items/Item.h"

#include "economy/ResourcesData.h"

namespace zorvic::items {

void Item::Init(const ItemConfig& config, HeroLink* hero) {
    hero_ = hero;
    // Emptying first lets Init run again without doubling stats. It destroys the old modifiers, so
    // nothing may still hold them.
    stats.clear();
    cost = economy::Cost{};
    StatsInit(config);
    UpdateValue();
    equipStats_.clear();
    for (const auto& stat : stats) equipStats_.push_back(stat.get());
}

bool Item::CanUpgrade(economy::ResourcesData& money) {
    return money >= cost && level != maxLevel;
}

void Item::TryUpgrade(economy::ResourcesData& money) {
    if (!CanUpgrade(money)) return;
    // Copied first, so the old level's price is paid.
    const economy::Cost price = cost;
    level += 1;
    money -= price;
    UpdateValue();
}

void Item::UpdateValue() {
    cost = economy::Cost{};
    OnUpgrade();
}

std::string Item::GetLevel() const {
    if (maxLevel == std::numeric_limits<int>::max()) return std::to_string(level);
    return std::to_string(level) + "/" + std::to_string(maxLevel);
}

}  // namespace zorvic::items
