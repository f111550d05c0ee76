// New equipment by chance: the rule behind monster drops, random chest loot
// and the crystal shop. A uniform type (weapon to boots, config type alike),
// level 1, and a uniform element unless the item is common.
#pragma once

#include <memory>

#include "balance/Rarity.h"
#include "items/EquipableItem.h"
#include "items/ItemConfig.h"

namespace zorvic::platform {
class Random;
}

namespace zorvic::items {

using balance::Rarity;

class ItemGenerator {
public:
    // Not yet initialised: the inventory's Add does that.
    static std::unique_ptr<EquipableItem> RandomEquipable(Rarity rarity, platform::Random& random);
    // A common, classless level-1 item of the type (a level reward).
    static std::unique_ptr<EquipableItem> Plain(ItemType type);
    // An authored item of the configuration.
    static std::unique_ptr<EquipableItem> Named(const NamedItem& named);
};

}  // namespace zorvic::items
