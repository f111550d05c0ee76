/*
 * Turns the table's entries into a price or into text, walking them in authored order both times.
 * The two differ on repeated kinds: Wood 5 and then Wood 7 become one price entry of 7, but two
 * tags in the text.
 */
#include "economy/LootResourcesExtension.h"

#include "core/FloatExtension.h"
#include "economy/ResourceSpriteNames.h"

namespace zorvic::economy {

Cost LootResourcesExtension::ToCost(const LootResources& loot) {
    Cost cost;
    for (const auto& [type, amount] : loot.entries) cost.Set(type, amount);
    return cost;
}

std::string LootResourcesExtension::ToStringCost(const LootResources& loot) {
    std::string text;
    for (const auto& [type, amount] : loot.entries) {
        text += SpriteTag(ResourceTypes::Get(type));
        text += ' ';
        text += core::FloatExtension::Format(amount);
    }
    return text;
}

}  // namespace zorvic::economy
