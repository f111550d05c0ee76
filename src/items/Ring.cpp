/*
 * Turns a ring's stored wrappers into stat modifiers that scale with its level, and prices its
 * upgrades. StatsInit builds the modifiers; UpdateValue brings them and the upgrade cost to the
 * current level.
 */
#include "items/Ring.h"

#include "balance/Items.h"
#include "items/ItemConfig.h"
#include "items/ItemText.h"

namespace zorvic::items {

void Ring::Init(const ItemConfig& config, HeroLink* hero) {
    Item::Init(config, hero);
    icon = config.ringIcon;
    name = "Ring";
}

void Ring::StatsInit(const ItemConfig&) {
    for (const StatWrapper& wrapper : wrappers) {
        const float base = wrapper.baseValue;
        // The function keeps its own copy of the base and counts level 1 as growth too: a base of
        // 50 gives 51 at level 1 and 60 at level 10.
        auto stat = std::make_unique<stats::StatModifier>(
            std::string(stats::StatTypeName(wrapper.statType)), wrapper.statType,
            [base](int atLevel) { return (1.0f + 0.02f * static_cast<float>(atLevel)) * base; },
            wrapper.statModType, 0, wrapper.suffix.value_or(""), nullptr);
        stat->baseValue = base;
        stat->UpdateValue(level);
        stats.push_back(std::move(stat));
    }
}

void Ring::UpdateValue() {
    Item::UpdateValue();
    cost = balance::Items::GetRingUpgradeCost(level, ringPower);
    for (const auto& stat : stats) stat->UpdateValue(level);
}

economy::Cost Ring::GetSellCost() const {
    economy::Cost total;
    // Sums the upgrades already made: level 4 adds the costs at levels 1, 2 and 3, and level 1
    // gives an empty cost.
    for (int l = 1; l < level; ++l) total += balance::Items::GetRingUpgradeCost(l, ringPower);
    return total;
}

std::string Ring::ToString() const {
    std::string out = "{";
    ItemText::Float(out, "ringCost", ringCost);
    ItemText::Float(out, "ringPower", ringPower);
    ItemText::ItemMembers(out, *this);
    out += '}';
    return out;
}

}  // namespace zorvic::items
