/*
 * Fills the page of an equipable item. Create publishes the page as a service, through which the
 * equipment window finds it and links itself; OpenKind then wires the buttons for the opened item,
 * and Refresh redraws stats, ability and comparison.
 */
#include "buildings/EquipableItemPageView.h"

#include "buildings/EquipableItemView.h"
#include "buildings/EquipmentWindow.h"
#include "buildings/ItemView.h"
#include "effects/ACarrier.h"
#include "items/EquipableItem.h"
#include "platform/base/Service.h"

namespace zorvic::buildings {

void EquipableItemPageView::Create() {
    ItemPageView::Create();
    platform::Service<EquipableItemPageView>::Set(this);
}

void EquipableItemPageView::OnDestroy() {
    platform::Service<EquipableItemPageView>::Unset(this);
}

void EquipableItemPageView::OpenKind(ItemView& view) {
    auto* item = dynamic_cast<items::EquipableItem*>(view.item);
    if (!item) return;
    if (icon) icon->sprite = item->icon;
    const std::vector<SlotView*> slots = equipment ? equipment->EquipableSlots() : std::vector<SlotView*>{};
    if (equip) {
        // The handler copies the slot list because the local vector is gone by the time of the
        // click.
        equip->onClick.Add([this, slots] { ToggleEquipped(slots); });
        // A worn item keeps the button usable so that it can come off, even where CanGoInto would
        // refuse it.
        equip->interactable = item->isEquiped || CanGoInto(slots);
    }
    if (dismantle) dismantle->onClick.Add([this] { OfferSale(); });
    const std::string classSprite = ClassIcon(uiData, items::ItemClassTypeName(item->itemClassType));
    if (classIcon) {
        classIcon->sprite = classSprite;
        classIcon->SetActive(item->itemClassType != items::ItemClassType::None);
    }
    Compare();
}

void EquipableItemPageView::Refresh() {
    auto* item = dynamic_cast<items::EquipableItem*>(ShownItem());
    if (!item) return;
    const bool atCap = item->IsMaxLevel();
    // Stops at the shorter list: with three views and two stats, the third view is left as it was.
    for (std::size_t i = 0; i < statViews.size() && i < item->stats.size(); ++i)
        statViews[i]->Init(*item->stats[i], !atCap, item->level);
    ItemPageView::Refresh();
    if (item->modifier) {
        if (abilityPanel) abilityPanel->SetActive(true);
        if (abilityDescription) abilityDescription->SetText(item->modifier->ToString());
        if (abilityIcon) abilityIcon->sprite = ClassIcon(uiData, items::ItemClassTypeName(item->itemClassType));
    }
    Compare();
}

}  // namespace zorvic::buildings
