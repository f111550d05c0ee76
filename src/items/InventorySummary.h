// What a headless run reports of the inventory: the count of each list and
// every equipped item's name and rarity.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace zorvic::items {

class Inventory;

nlohmann::json InventorySummary(const Inventory& inventory);

}  // namespace zorvic::items
