/*
 * Lets the player pick three alike items that are not worn and merges them into the first, one
 * rarity higher. Open makes a view for each candidate; taps go through Select to Choose or
 * Unchoose, which keep selectedItems, the slots and the locks on the other views in agreement.
 * Craft raises the first item, removes the other two, saves, and records their refund as a debt
 * that is paid once the pop-up closes. Close returns the views to the pool and resets the slots.
 */
#include "buildings/MergeWindow.h"

#include <algorithm>

#include "buildings/MergeRefund.h"
#include "core/UiData.h"
#include "economy/CostExtensions.h"
#include "hero/Player.h"
#include "items/EquipableItem.h"
#include "items/Inventory.h"
#include "items/ItemView.h"
#include "platform/base/Service.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/IAnalytics.h"
#include "platform/services/Random.h"
#include "platform/widgets/CanvasHost.h"
#include "ui/InfoWindow.h"
#include "ui/NewItem.h"

namespace zorvic::buildings {

using items::EquipableItem;
using items::ItemClassType;
using platform::Service;

namespace {

// The cast relies on Open filling views from the inventory's eItems only, and on the view still
// holding its item.
const EquipableItem& Equipable(const ItemView& view) {
    return static_cast<const EquipableItem&>(*view.item);
}

}  // namespace

void MergeWindow::ReadFields(platform::FieldReader& reader) {
    AWindow::ReadFields(reader);
    reader.Read("slots", slotPaths_);
    platform::ReadWidget(reader, "itemsContainer", itemsContainer);
    reader.ReadTemplate("itemViewTemplate", itemViewTemplate, false);
    platform::ReadWidget(reader, "craftButton", craftButton);
    if (slotPaths_.size() < kMergeCount) reader.Fail("slots", "a merge takes three slots");
}

void MergeWindow::Create() {
    Service<MergeWindow>::Set(this);
    itemViewPool_ = std::make_unique<core::Pool<ItemView>>(itemViewTemplate);
    itemViews.clear();
    selectedItems.clear();
    selectedItems.reserve(kMergeCount);
    const auto* host = GetSceneObject().GetBehaviour<platform::CanvasHost>();
    // A slot's transform stays null when there is no canvas host; Choose then marks the slot used
    // without moving the view.
    for (const std::string& path : slotPaths_) slots.push_back({false, host ? host->Find(path) : nullptr, nullptr});
    if (craftButton) {
        craftButton->interactable = false;
        craftButton->onClick.Add([this] { Craft(); });
    }
}

void MergeWindow::OnDestroy() {
    Service<MergeWindow>::Unset(this);
}

void MergeWindow::OnFirstFrame() {
    player_ = Service<hero::Player>::Find();
    inventory_ = Service<items::Inventory>::Find();
    uiData_ = Service<core::UiData>::Find();
    // A run that ended while the last merge's pop-up was up owes its refund still.
    if (player_) ShowPaid(MergeRefund::PayInto(player_->resourcesData));
}

void MergeWindow::ShowPaid(const economy::Cost& paid) {
    if (paid.IsEmpty()) return;
    if (auto* info = Service<ui::InfoWindow>::Find())
        info->Open("You got " + economy::CostExtensions::ToStringCost(paid, false), nullptr, "CONTINUE", "");
}

void MergeWindow::Open() {
    if (!inventory_) inventory_ = Service<items::Inventory>::Find();
    if (inventory_ && itemsContainer) {
        for (const auto& item : inventory_->eItems) {
            // Worn items are not offered, so a merge cannot consume something the hero has on.
            if (item->isEquiped) continue;
            ItemView* view = itemViewPool_->Get(&GetTransform());
            view->MoveTo(*itemsContainer);
            view->Init(*item, uiData_, [this](ItemView& tapped) { Select(tapped); });
            itemViews.push_back(view);
        }
    }
    Sort();
    UpdateCraftButton();
    AWindow::Open();
}

// Highest rarity first, then item type and class in ascending order; equal items keep their
// relative order. Moving each view to the end in turn makes the widgets follow the list. Chosen
// views are skipped because they sit in slots.
void MergeWindow::Sort() {
    std::stable_sort(itemViews.begin(), itemViews.end(), [](const ItemView* a, const ItemView* b) {
        const EquipableItem& x = Equipable(*a);
        const EquipableItem& y = Equipable(*b);
        if (x.rarity != y.rarity) return x.rarity > y.rarity;
        if (x.itemType != y.itemType) return x.itemType < y.itemType;
        return x.itemClassType < y.itemClassType;
    });
    for (ItemView* view : itemViews) {
        if (std::find(selectedItems.begin(), selectedItems.end(), view) == selectedItems.end())
            view->Root().SetAsLastSibling();
    }
}

// The first chosen item is the reference, and with nothing chosen every view matches.
bool MergeWindow::Matches(const ItemView& view) const {
    if (selectedItems.empty()) return true;
    const EquipableItem& first = Equipable(*selectedItems.front());
    const EquipableItem& item = Equipable(view);
    return item.configType == first.configType && item.rarity == first.rarity &&
           item.itemClassType == first.itemClassType;
}

void MergeWindow::Select(ItemView& view) {
    if (std::find(selectedItems.begin(), selectedItems.end(), &view) == selectedItems.end()) {
        Choose(view);
    } else {
        Unchoose(view);
    }
}

// Takes the first free slot and ignores the tap when there is none. After the first pick the views
// that differ from it are locked; after the third, all the remaining ones are. Chosen views stay
// unlocked so that a tap can put them back.
void MergeWindow::Choose(ItemView& view) {
    const auto slot = std::find_if(slots.begin(), slots.end(), [](const MergeSlot& s) { return !s.isUsed; });
    if (slot == slots.end()) return;
    selectedItems.push_back(&view);
    if (slot->transform) view.MoveTo(*slot->transform);
    slot->isUsed = true;
    slot->view = &view;
    const bool full = selectedItems.size() >= kMergeCount;
    for (ItemView* other : itemViews) {
        if (std::find(selectedItems.begin(), selectedItems.end(), other) != selectedItems.end()) continue;
        if (full || !Matches(*other)) other->SetLocked(true);
    }
    UpdateCraftButton();
}

void MergeWindow::Unchoose(ItemView& view) {
    selectedItems.erase(std::remove(selectedItems.begin(), selectedItems.end(), &view), selectedItems.end());
    for (MergeSlot& slot : slots) {
        if (slot.view == &view) {
            slot.isUsed = false;
            slot.view = nullptr;
        }
    }
    if (itemsContainer) view.MoveTo(*itemsContainer);
    // MoveTo puts the view last in the list, so sorting returns it to its place.
    Sort();
    // With a reference left, only matching views open up again: going from three chosen to two
    // frees the alike items, while the others stay locked.
    if (selectedItems.empty()) {
        Unlock();
    } else {
        // The first one still chosen is the reference now.
        for (ItemView* other : itemViews) {
            if (other->locked && Matches(*other)) other->SetLocked(false);
        }
    }
    UpdateCraftButton();
}

void MergeWindow::Unlock() {
    for (ItemView* view : itemViews) {
        if (view->locked) view->SetLocked(false);
    }
}

void MergeWindow::UpdateCraftButton() {
    if (!craftButton) return;
    const bool three = selectedItems.size() == kMergeCount;
    // Immortal is excluded because a merge raises the rarity by one step and there is none to go
    // to; Craft checks the same again.
    craftButton->interactable =
        three && Equipable(*selectedItems.front()).rarity != balance::Rarity::Immortal;
}

economy::Cost MergeWindow::Refund() const {
    economy::Cost refund;
    // Starts at 1 because the first item survives the merge. With sell costs of 70, 20 and 30 in
    // one resource, the refund is 20 + 30 = 50.
    for (std::size_t i = 1; i < selectedItems.size() && i < kMergeCount; ++i) refund += selectedItems[i]->item->GetSellCost();
    return refund;
}

bool MergeWindow::Craft() {
    if (selectedItems.size() != kMergeCount || !inventory_) return false;
    ItemView& kept = *selectedItems.front();
    auto& item = static_cast<EquipableItem&>(*kept.item);
    if (item.rarity == balance::Rarity::Immortal) return false;
    item.rarity = static_cast<balance::Rarity>(static_cast<int>(item.rarity) + 1);
    // An item that already has a class keeps it; only a classless one draws one at random.
    if (item.itemClassType == ItemClassType::None) {
        platform::Random& random = Service<platform::Random>::Get();
        item.itemClassType = static_cast<ItemClassType>(random.Range(1, 4));
    }
    // Summed while all three are still selected: Unchoose below takes out the first, and the loop
    // after it removes the others from the inventory.
    const economy::Cost refund = Refund();
    // Comes after the new rarity and class are set, so that initialisation and the redraw that
    // follows work from them.
    item.Init(inventory_->itemConfig, &inventory_->hero);
    kept.Refresh();
    // Sends the raised item back to the list. This sorts and compares through the views' items, so
    // it has to happen before the other two are removed.
    Unchoose(kept);

    // A copy, because the loop erases from selectedItems as it goes.
    std::vector<ItemView*> consumed(selectedItems.begin(), selectedItems.end());
    for (ItemView* view : consumed) {
        // Taken before Reclaim, which clears the view's item pointer. The view also leaves both
        // lists before its item leaves the inventory.
        auto& gone = static_cast<EquipableItem&>(*view->item);
        selectedItems.erase(std::remove(selectedItems.begin(), selectedItems.end(), view), selectedItems.end());
        itemViews.erase(std::remove(itemViews.begin(), itemViews.end(), view), itemViews.end());
        itemViewPool_->Reclaim(view);
        inventory_->Remove(gone);
    }
    // The raised item, the two gone and the refund they owe reach the save in
    // the same flush; the wallet has the refund once the pop-up closes.
    inventory_->Save();
    MergeRefund::Owe(refund);
    Unlock();
    selectedItems.clear();
    for (MergeSlot& slot : slots) {
        slot.isUsed = false;
        slot.view = nullptr;
    }
    UpdateCraftButton();

    hero::Player* player = player_;
    // Captures the player and not the window, so paying does not depend on this window's state
    // when the pop-up closes.
    auto payRefund = [player] {
        if (player) ShowPaid(MergeRefund::PayInto(player->resourcesData));
    };
    // The pop-up closes before the refund message opens. Where no pop-up is registered, the refund
    // is paid at once.
    if (auto* popUp = Service<ui::NewItem>::Find()) {
        popUp->Open(items::ItemView::Make(item), [popUp, payRefund] {
            popUp->Close();
            payRefund();
        });
    } else {
        payRefund();
    }
    if (auto* analytics = Service<platform::IAnalytics>::Find()) {
        analytics->ReportEvent("Inventory", {{"Merged", std::string(balance::RarityName(item.rarity)) + " " +
                                                            std::string(items::ItemClassTypeName(item.itemClassType))}});
    }
    return true;
}

void MergeWindow::Close() {
    AWindow::Close();
    // Chosen views are in itemViews too, so this one loop gives back those in the slots as well.
    // The slots keep their transforms for the next opening.
    for (ItemView* view : itemViews) {
        view->SetLocked(false);
        itemViewPool_->Reclaim(view);
    }
    for (MergeSlot& slot : slots) {
        slot.isUsed = false;
        slot.view = nullptr;
    }
    itemViews.clear();
    selectedItems.clear();
    UpdateCraftButton();
}

}  // namespace zorvic::buildings
