/*
 * Fills one reusable page with whichever item view was tapped and turns its buttons into requests.
 * Open wires the upgrade button, builds a row per stat, lets the derived page add its part through
 * OpenKind, then has Refresh write the values that change with the level. The page keeps a pointer
 * to the view, not to the item, and reaches the item through ShownItem, so a view given back to
 * its pool reads as nothing to show. Equipping leaves through events, while a sale goes to the
 * equipment window after a confirmation.
 */
#include "buildings/ItemPageView.h"

#include "buildings/EquipmentWindow.h"
#include "buildings/ItemView.h"
#include "buildings/SlotView.h"
#include "core/UiData.h"
#include "economy/CostExtensions.h"
#include "hero/Player.h"
#include "items/Inventory.h"
#include "items/Item.h"
#include "items/ItemLoot.h"
#include "items/RarityColors.h"
#include "platform/base/Service.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/CanvasHost.h"
#include "ui/InfoWindow.h"
#include "ui/WindowRequests.h"

namespace zorvic::buildings {

using platform::Service;

void ItemPageView::ReadFields(platform::FieldReader& reader) {
    AWindow::ReadFields(reader);
    platform::ReadWidget(reader, "itemName", itemName);
    platform::ReadWidget(reader, "icon", icon);
    platform::ReadWidget(reader, "frame", frame, false);
    platform::ReadWidget(reader, "lightFrame", lightFrame, false);
    platform::ReadWidget(reader, "levelFrame", levelFrame, false);
    platform::ReadWidget(reader, "typeFrame", typeFrame, false);
    platform::ReadWidget(reader, "classIcon", classIcon, false);
    platform::ReadWidget(reader, "abilityIcon", abilityIcon, false);
    platform::ReadWidget(reader, "rarityText", rarityText, false);
    platform::ReadWidget(reader, "levelText", levelText, false);
    platform::ReadWidget(reader, "abilityPanel", abilityPanel, false);
    platform::ReadWidget(reader, "abilityDescription", abilityDescription, false);
    platform::ReadWidget(reader, "upgradePrice", upgradePrice, false);
    platform::ReadWidget(reader, "upgradeText", upgradeText, false);
    platform::ReadWidget(reader, "equipText", equipText, false);
    platform::ReadWidget(reader, "equip", equip);
    platform::ReadWidget(reader, "upgrade", upgrade, false);
    platform::ReadWidget(reader, "dismantle", dismantle, false);
    // Required, like itemName, icon and equip: AddRow attaches each stat row to it.
    platform::ReadWidget(reader, "statsRoot", statsRoot);
    reader.ReadTemplate("statView", statView, false);
}

void ItemPageView::Create() {
    pool_ = std::make_unique<core::Pool<StatView>>(statView);
}

void ItemPageView::OnFirstFrame() {
    player = Service<hero::Player>::Find();
    uiData = Service<core::UiData>::Find();
}

// Null before the first Open and again once the view is reclaimed, since ItemView::OnReclaim
// clears its item; callers have to check.
items::Item* ItemPageView::ShownItem() const {
    return itemView ? itemView->item : nullptr;
}

void ItemPageView::Open(ItemView& view) {
    // The same buttons serve item after item, so the previous handlers go first; otherwise one tap
    // would run the old ones as well.
    for (platform::Button* button : {equip, upgrade, dismantle}) {
        if (button) button->onClick.Clear();
    }
    itemView = &view;
    items::Item& item = *view.item;
    if (itemName) itemName->SetText(item.name);
    const platform::Color color = items::RarityColor(item.rarity);
    for (platform::Image* image : {frame, levelFrame, typeFrame}) {
        if (image) image->color = color;
    }
    if (lightFrame) lightFrame->color = LightColor(color);
    if (rarityText) {
        rarityText->SetText("<color=" + items::HexColor(color) + ">" + std::string(balance::RarityName(item.rarity)) +
                            "</color>");
    }
    if (upgrade) {
        upgrade->interactable = player && item.CanUpgrade(player->resourcesData);
        upgrade->onClick.Add([this] {
            items::Item* shown = ShownItem();
            if (!shown || !player) return;
            // The outcome of TryUpgrade is read from the level: if it did not change, nothing is
            // saved, though the page still redraws and onUpgrade still fires.
            const int before = shown->level;
            shown->TryUpgrade(player->resourcesData);
            // The price left the wallet: the new level goes to the save with it.
            if (shown->level != before) SaveInventory();
            Refresh();
            onUpgrade();
        });
    }
    if (equipText) equipText->SetText(item.isEquiped ? "UNEQUIP" : "EQUIP");
    ReleaseRows();
    // Rows follow the order of item.stats, so statViews[i] belongs to stats[i]; Compare depends on
    // that pairing.
    for (const auto& modifier : item.stats) AddRow().Init(*modifier, false, item.level);
    // Hidden before OpenKind runs, so a panel shown for the previous item does not linger on one
    // that has no use for it.
    if (abilityPanel) abilityPanel->SetActive(false);
    OpenKind(view);
    Refresh();
    ui::RequestOpen(PageType(), ui::WindowMode::Additive, GetSceneObject().GetEntityWorld());
}

// At the level cap the label reads MAX and the price is blank; without a player the price is blank
// too. The tapped view is refreshed as well, so its level stays in step with the page.
void ItemPageView::Refresh() {
    items::Item* item = ShownItem();
    if (!item) return;
    const bool atCap = item->IsMaxLevel();
    if (upgradeText) upgradeText->SetText(atCap ? "MAX" : "UPGRADE");
    if (upgradePrice) {
        upgradePrice->SetText(atCap || !player ? std::string()
                                               : economy::CostExtensions::ToColoredCost(
                                                     item->cost, player->resourcesData, false, false));
    }
    if (upgrade) upgrade->interactable = player && item->CanUpgrade(player->resourcesData);
    if (levelText) levelText->SetText("Lvl " + item->GetLevel());
    if (itemView) itemView->Refresh();
    for (StatView* row : statViews) row->RefreshView();
}

void ItemPageView::Close() {
    AWindow::Close();
    ReleaseRows();
}

StatView& ItemPageView::AddRow() {
    StatView* row = pool_->Get(&GetTransform());
    row->AttachTo(*statsRoot);
    // A pooled row may still hold an earlier place among its siblings; moving it to the end makes
    // the order on screen follow statViews.
    row->Root().SetAsLastSibling();
    statViews.push_back(row);
    return *row;
}

// Both Open and Close come here. Emptying the list keeps a row from being reclaimed twice.
void ItemPageView::ReleaseRows() {
    for (StatView* row : statViews) pool_->Reclaim(row);
    statViews.clear();
}

void ItemPageView::SaveInventory() {
    if (auto* inventory = Service<items::Inventory>::Find()) inventory->Save();
}

bool ItemPageView::CanGoInto(const std::vector<SlotView*>& slots) const {
    if (!itemView) return false;
    for (const SlotView* slot : slots) {
        if (slot->IsRight(*itemView) && !slot->isLocked) return true;
    }
    return false;
}

// The item's worn state picks the event. The page asks to close in both cases, whether or not a
// listener found a slot for the item.
void ItemPageView::ToggleEquipped(const std::vector<SlotView*>& slots) {
    if (!itemView || !itemView->item) return;
    ItemView& view = *itemView;
    if (view.item->isEquiped) {
        onUnequip(view, view.viewContainer);
    } else {
        onEquip(view, slots, view.viewContainer);
    }
    ui::RequestClose(PageType(), GetSceneObject().GetEntityWorld());
}

// A row's difference is its own value minus the sum of the worn item's modifiers with the same
// statType and type. A value of 12 against worn modifiers of 5 and 3 gives 12 - 8 = 4; with
// nothing worn or nothing matching it gives the full 12. When the shown item is itself worn, the
// comparison is cleared.
void ItemPageView::Compare() {
    const items::Item* item = ShownItem();
    if (!item) return;
    const items::Item* worn = equipment && !item->isEquiped && itemView ? equipment->WornInstead(*itemView) : nullptr;
    for (std::size_t i = 0; i < statViews.size() && i < item->stats.size(); ++i) {
        const stats::StatModifier& mine = *item->stats[i];
        if (item->isEquiped) {
            statViews[i]->SetComparison(std::nullopt);
            continue;
        }
        float theirs = 0;
        if (worn) {
            for (const auto& other : worn->stats) {
                if (other->statType == mine.statType && other->type == mine.type) theirs += other->value;
            }
        }
        statViews[i]->SetComparison(mine.value - theirs);
    }
}

void ItemPageView::OfferSale() {
    items::Item* item = ShownItem();
    auto* info = Service<ui::InfoWindow>::Find();
    if (!item || !info) return;
    const economy::Cost price = item->GetSellCost();
    const std::string question = price.IsEmpty()
                                     ? "Would you like dismantle item?"
                                     : "Would you like sell item for " +
                                           economy::CostExtensions::ToStringCost(price, false);
    // The answer comes after this method has returned, and the view may be reclaimed by then, so
    // the callback checks its item again before selling.
    ItemView* view = itemView;
    info->Open(
        question,
        [this, view] {
            ui::RequestClose(PageType(), GetSceneObject().GetEntityWorld());
            if (equipment && view && view->item) equipment->Sell(*view);
        },
        "CONTINUE", "");
}

}  // namespace zorvic::buildings
