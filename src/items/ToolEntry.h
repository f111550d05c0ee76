// ToolEntry: one tier of the tool ladder as the tools window sells it: the
// tool, its gold price and whether it has been bought (saved under
// "pickEntry_" + index + the stat's text name, which for the two tool stats
// is ten or eleven spaces).
#pragma once

#include <memory>

#include "core/Savable.h"
#include "economy/Cost.h"
#include "items/ItemConfigType.h"
#include "items/Tool.h"
#include "stats/StatType.h"

namespace zorvic::items {

class Inventory;

class ToolEntry {
public:
    void Init(Inventory& hero, stats::StatType statType, int num, ItemConfigType configType);
    // An initialised tool of tier index + 1 with its main stat and attack.
    static std::unique_ptr<Tool> CreateItem(Inventory& hero, int index, stats::StatType statType,
                                            ItemConfigType configType);

    std::unique_ptr<Tool> item;
    core::SavableBool isBought{""};
    economy::Cost cost;
    int entryNum = 0;
};

}  // namespace zorvic::items
