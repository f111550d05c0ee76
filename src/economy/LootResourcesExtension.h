// A loot table as a price, and as the loot line of health bars.
#pragma once

#include <string>

#include "economy/Cost.h"
#include "economy/LootResources.h"

namespace zorvic::economy {

class LootResourcesExtension {
public:
    // One price entry per table entry (a kind listed twice keeps its last amount).
    static Cost ToCost(const LootResources& loot);

    // Per entry, in table order: <sprite="Name" index=0> and the amount, with
    // nothing between entries. Names come from ResourceTypes.
    static std::string ToStringCost(const LootResources& loot);
};

}  // namespace zorvic::economy
