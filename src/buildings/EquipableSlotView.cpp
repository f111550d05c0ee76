/*
 * Ties a slot to one item type, read from scene data by name, and accepts a view only if its item
 * is an equipable of that type.
 */
#include "buildings/EquipableSlotView.h"

#include "buildings/ItemView.h"
#include "items/EquipableItem.h"
#include "items/ItemType.h"
#include "platform/scene/FieldReader.h"

namespace zorvic::buildings {

void EquipableSlotView::ReadFields(platform::FieldReader& reader) {
    SlotView::ReadFields(reader);
    // The index doubles as the enum value, so kItemTypeNames must keep ItemType's order.
    std::vector<std::pair<std::string, items::ItemType>> names;
    for (std::size_t i = 0; i < items::kItemTypeCount; ++i)
        names.emplace_back(std::string(items::kItemTypeNames[i]), static_cast<items::ItemType>(i));
    reader.ReadEnum("itemType", itemType, names);
}

bool EquipableSlotView::IsRight(const ItemView& view) const {
    const auto* item = dynamic_cast<const items::EquipableItem*>(view.item);
    return item && item->itemType == itemType;
}

}  // namespace zorvic::buildings
