/*
 * Sets up one row of the shop and makes its tool. Init takes a zero-based number, so num 4 gives
 * entry and tier 5 at 3000 gold.
 */
#include "items/ToolEntry.h"

#include "items/Inventory.h"
#include "items/ToolTiers.h"

namespace zorvic::items {

void ToolEntry::Init(Inventory& hero, stats::StatType statType, int num, ItemConfigType configType) {
    entryNum = num + 1;
    // Both ladders use the same numbers, so the stat name keeps their save keys apart. Changing
    // either part loses track of earlier purchases.
    isBought =
        core::SavableBool("pickEntry_" + std::to_string(num) + std::string(stats::StatTypeName(statType)));
    cost = economy::Cost{{economy::ResourceType::Gold, ToolTiers::Get(num + 1).price}};
    item = CreateItem(hero, num, statType, configType);
}

std::unique_ptr<Tool> ToolEntry::CreateItem(Inventory& hero, int index, stats::StatType statType,
                                            ItemConfigType configType) {
    const ToolTier& tier = ToolTiers::Get(index + 1);
    auto tool = std::make_unique<Tool>();
    tool->itemType = ItemType::Weapon;
    tool->configType = configType;
    tool->level = 1;
    tool->tier = index + 1;
    tool->wrappers = {
        StatWrapper{statType, stats::StatModType::Flat, std::nullopt, tier.main},
        StatWrapper{stats::StatType::Attack, stats::StatModType::Flat, std::nullopt, tier.attack}};
    // Last, because StatsInit needs the type, tier, level and wrappers set above.
    tool->Init(hero.itemConfig, &hero.hero);
    return tool;
}

}  // namespace zorvic::items
