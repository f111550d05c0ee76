// ItemLoot: a piece of equipment waiting to be picked up. Collecting it puts
// the item into the hero's equipment list (of the inventory it was made for);
// its texts name it in its rarity's colour, its glow takes that colour.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "items/EquipableItem.h"
#include "items/ILootable.h"

namespace zorvic::items {

class Inventory;

class ItemLoot : public ILootable {
public:
    ItemLoot(std::unique_ptr<EquipableItem> item, Inventory& inventory)
        : item_(std::move(item)), inventory_(inventory) {}

    // Adds the item to the inventory's equipment list. Once only.
    void Collect(hero::Player& player) override;
    // (rarity-coloured name, icon)
    std::pair<std::string, std::string> GetData(hero::Player& player) override;
    // The text that floats up from the hero.
    std::string ToString() const override;
    platform::Color GetColor() const override;

    const EquipableItem& Item() const { return *shown_; }
    // The item in the inventory once collected, else null.
    EquipableItem* Collected() const { return item_ ? nullptr : shown_; }
    Inventory& Owner() const { return inventory_; }

private:
    std::unique_ptr<EquipableItem> item_;
    EquipableItem* shown_ = item_.get();
    Inventory& inventory_;
};

// "#RRGGBB" of a colour, each channel times 255 truncated.
std::string HexColor(const platform::Color& color);

}  // namespace zorvic::items
