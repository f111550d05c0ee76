/*
 * Fills the item page for a ring. OpenKind sets up the buttons and images from the tapped view,
 * while Refresh rewrites the stat rows for the ring being shown; both end by running the
 * comparison again.
 */
#include "buildings/RingItemPageView.h"

#include "buildings/EquipmentWindow.h"
#include "buildings/RingItemView.h"
#include "items/Ring.h"
#include "platform/base/Service.h"
#include "platform/scene/FieldReader.h"
#include "platform/widgets/CanvasHost.h"

namespace zorvic::buildings {

void RingItemPageView::ReadFields(platform::FieldReader& reader) {
    ItemPageView::ReadFields(reader);
    platform::ReadWidget(reader, "mid", mid, false);
}

void RingItemPageView::Create() {
    ItemPageView::Create();
    platform::Service<RingItemPageView>::Set(this);
}

void RingItemPageView::OnDestroy() {
    platform::Service<RingItemPageView>::Unset(this);
}

void RingItemPageView::OpenKind(ItemView& view) {
    auto* ring = dynamic_cast<items::Ring*>(view.item);
    if (!ring) return;
    const std::vector<SlotView*> slots = equipment ? equipment->RingSlots() : std::vector<SlotView*>{};
    if (equip) {
        // The slot list is copied into the handler, since the local one is gone by the time of a
        // click.
        equip->onClick.Add([this, slots] { ToggleEquipped(slots); });
        // A worn ring keeps the button usable so that it can be taken off, even if no slot would
        // accept it.
        equip->interactable = ring->isEquiped || CanGoInto(slots);
    }
    if (icon && view.icon) {
        icon->sprite = view.icon->sprite;
        icon->color = view.icon->color;
    }
    if (mid) mid->color = icon ? icon->color : mid->color;
    if (classIcon) classIcon->SetActive(false);
    if (dismantle) dismantle->onClick.Add([this] { OfferSale(); });
    Compare();
}

void RingItemPageView::Refresh() {
    items::Item* ring = ShownItem();
    if (!ring) return;
    const bool atCap = ring->IsMaxLevel();
    for (std::size_t i = 0; i < statViews.size() && i < ring->stats.size(); ++i) {
        // A ring's stats grow 2 % of their base per level.
        stats::StatModifier& stat = *ring->stats[i];
        // The next level is shown only below the level cap and for a stat that has a formula to
        // compute it.
        statViews[i]->Init(stat, !atCap && static_cast<bool>(stat.getValue), ring->level);
    }
    ItemPageView::Refresh();
    Compare();
}

}  // namespace zorvic::buildings
