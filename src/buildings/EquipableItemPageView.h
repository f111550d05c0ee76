// EquipableItemPageView: the page of a weapon or armour piece. Equip goes into
// the equipment slots (only when one of them takes the item and is open); a
// weapon of an element shows its effect's text. Each stat shows its value at
// the next level and how it compares with the item worn in that slot. Selling
// pays back what its upgrades cost, taking it off first when it is worn.
#pragma once

#include "buildings/ItemPageView.h"

namespace zorvic::buildings {

class EquipableItemPageView : public ItemPageView {
public:
    void ReadFields(platform::FieldReader& reader) { ItemPageView::ReadFields(reader); }
    void Create() override;
    void Refresh() override;
    ui::WindowType PageType() const override { return ui::WindowType::ItemPage; }

protected:
    void OnDestroy() override;
    void OpenKind(ItemView& view) override;
};

}  // namespace zorvic::buildings
