// ItemLoot: a piece of equipment waiting to be picked up. Collecting it puts
// the item into the hero's equipment list; its texts name it in its rarity's
// colour.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "items/EquipableItem.h"

namespace zorvic::items {

class Inventory;

class ItemLoot {
public:
    explicit ItemLoot(std::unique_ptr<EquipableItem> item) : item_(std::move(item)) {}

    // Adds the item to the inventory's equipment list; returns it there. Once only.
    EquipableItem* Collect(Inventory& inventory);
    // (rarity-coloured name, icon)
    std::pair<std::string, std::string> GetData() const;
    // The text that floats up from the hero.
    std::string ToString() const;

    const EquipableItem& Item() const { return *shown_; }

private:
    std::unique_ptr<EquipableItem> item_;
    EquipableItem* shown_ = item_.get();
};

// "#RRGGBB" of a colour, each channel times 255 truncated.
std::string HexColor(const platform::Color& color);

}  // namespace zorvic::items
