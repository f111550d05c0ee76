// EquipableItemView: a weapon or armour piece: frames in its rarity's colour
// (the level frame 40 % towards white), its class's icon.
#pragma once

#include "buildings/ItemView.h"

namespace zorvic::buildings {

class EquipableItemView : public ItemView {
public:
    void ReadFields(platform::FieldReader& reader) { ItemView::ReadFields(reader); }

protected:
    void Show() override;
};

// The class's icon of the interface data ("ClassFire"), or the no-class sprite.
std::string ClassIcon(const core::UiData* uiData, std::string_view itemClass);

}  // namespace zorvic::buildings
