// EquipableSlotView: the slot of one item type. Tools, whose type is Weapon,
// go into the weapon slot too.
#pragma once

#include "buildings/SlotView.h"
#include "items/ItemType.h"

namespace zorvic::buildings {

class EquipableSlotView : public SlotView {
public:
    items::ItemType itemType = items::ItemType::Weapon;

    void ReadFields(platform::FieldReader& reader);
    bool IsRight(const ItemView& view) const override;
};

}  // namespace zorvic::buildings
