// EquipableItem: a weapon, shield, helmet, armour, gloves or boots. Its first
// stat is the base stat of its type, which grows with the level; the class
// stats of its element stay as made. A weapon of an element carries its
// on-hit effect (burning aura, poison, chain lightning), whose numbers follow
// the weapon's attack.
#pragma once

#include <memory>

#include "effects/ACarrier.h"
#include "items/Item.h"
#include "items/ItemClassType.h"
#include "items/ItemType.h"

namespace zorvic::items {

class EquipableItem : public Item {
public:
    std::string ToString() const override;
    void Init(const ItemConfig& config, HeroLink* hero = nullptr) override;
    void StatsInit(const ItemConfig& config) override;
    void UpdateValue() override;
    // All the upgrade money spent on the item.
    economy::Cost GetSellCost() const override;
    bool IsEquipment() const override { return true; }
    // The slot of its type, the model of its class, its rarity's colour (the
    // tool tier's for tools) and, on a weapon of an element, that element's
    // particle look.
    hero::VisualItem Visual() const override;
    // The weapon's element effect, which the hero runs while it wears it.
    combat::IModifier* OnHitModifier() const override { return modifier.get(); }

    ItemType itemType = ItemType::Weapon;
    ItemClassType itemClassType = ItemClassType::None;
    // Only on weapons of an element: effects::Fire, Poison or Electro.
    std::unique_ptr<effects::ACarrier> modifier;

protected:
    // The members every equipable writes after those of its subclass.
    void WriteEquipableMembers(std::string& out) const;

private:
    void RefreshModifier();
};

}  // namespace zorvic::items
