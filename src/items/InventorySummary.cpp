/*
 * Builds a JSON report from the inventory's lists without changing them: a count for each, then
 * the equipped items in the order equipment, tools, rings. Chests are only counted.
 */
#include "items/InventorySummary.h"

#include <nlohmann/json.hpp>

#include "items/Inventory.h"

namespace zorvic::items {

namespace {

// A template because each list holds another item type; the name it reports is there only after
// Init.
template <class T>
void AddEquipped(nlohmann::json& equipped, const std::vector<std::unique_ptr<T>>& list) {
    for (const auto& item : list) {
        if (item->isEquiped) {
            equipped.push_back(
                {{"name", item->name}, {"rarity", RarityName(item->rarity)}, {"level", item->level}});
        }
    }
}

}  // namespace

nlohmann::json InventorySummary(const Inventory& inventory) {
    nlohmann::json equipped = nlohmann::json::array();
    AddEquipped(equipped, inventory.eItems);
    AddEquipped(equipped, inventory.tools);
    AddEquipped(equipped, inventory.rings);
    return {{"equipables", inventory.eItems.size()},
            {"rings", inventory.rings.size()},
            {"tools", inventory.tools.size()},
            {"chests", inventory.chests.size()},
            {"equipped", equipped}};
}

}  // namespace zorvic::items
