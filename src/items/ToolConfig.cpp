/*
 * Sizes the two ladders and fills them for a hero. The constructor only makes blank entries,
 * clamping the counts, so 20 becomes 15 and -3 becomes 0; Init gives each its tool, price and
 * bought flag.
 */
#include "items/ToolConfig.h"

#include <algorithm>

namespace zorvic::items {

ToolConfig::ToolConfig(int axes, int pickAxes)
    : axeToolEntries(static_cast<std::size_t>(std::clamp(axes, 0, kMaxEntries))),
      pickAxeToolEntries(static_cast<std::size_t>(std::clamp(pickAxes, 0, kMaxEntries))) {}

void ToolConfig::Init(Inventory& hero) {
    // The zero-based position decides the tier: entry 0 sells tier 1.
    for (std::size_t i = 0; i < axeToolEntries.size(); ++i) {
        axeToolEntries[i].Init(hero, stats::StatType::WoodDamage, static_cast<int>(i),
                               ItemConfigType::Hatchet);
    }
    for (std::size_t i = 0; i < pickAxeToolEntries.size(); ++i) {
        pickAxeToolEntries[i].Init(hero, stats::StatType::StoneDamage, static_cast<int>(i),
                                   ItemConfigType::PickAxe);
    }
}

}  // namespace zorvic::items
