/*
 * Shows the inventory as pooled views, one list for each item group, and moves them between their
 * containers and the slots. Create makes the pools and finds the slots, OnFirstFrame links the
 * item pages and subscribes to their events, Open builds the views and Close gives them back. Page
 * events lead to Equip, Unequip or a refresh; a change of slot updates the view first, then the
 * inventory, and is saved at once. The inventory owns the items, and views hold bare pointers to
 * them, so a view must go before its item does.
 */
#include "buildings/EquipmentWindow.h"

#include <algorithm>

#include "buildings/ChestItemView.h"
#include "buildings/EquipableItemPageView.h"
#include "buildings/EquipableItemView.h"
#include "buildings/RingItemPageView.h"
#include "buildings/RingItemView.h"
#include "buildings/ToolItemPageView.h"
#include "buildings/ToolItemView.h"
#include "core/UiData.h"
#include "hero/Player.h"
#include "items/Inventory.h"
#include "items/InventoryCamera.h"
#include "items/InventoryMention.h"
#include "platform/base/Service.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/CanvasHost.h"
#include "ui/ViewContainer.h"

namespace zorvic::buildings {

using economy::ResourceType;
using platform::Service;

namespace {

// Walks the object and its whole subtree, parents before children, so the slots end up in
// hierarchy order. That order decides which of several matching slots PutInSlot tries first.
template <class T>
void Collect(platform::SceneObject& object, std::vector<T*>& out) {
    for (T* found : object.GetBehaviours<T>()) out.push_back(found);
    for (platform::Transform* child : object.transform.Children()) Collect(child->GetSceneObject(), out);
}

// Views of one group in the order the window shows them; ties keep their order.
void Order(std::vector<ItemView*>& views, const std::function<bool(const ItemView&, const ItemView&)>& before) {
    std::stable_sort(views.begin(), views.end(),
                     [&](const ItemView* a, const ItemView* b) { return before(*a, *b); });
    // Moving each view to the end in turn leaves the siblings in sorted order. A view in a slot is
    // skipped because it isn't shown in the list.
    for (ItemView* view : views) {
        if (!view->slotView) view->Root().SetAsLastSibling();
    }
}

// Copies out bare pointers; ownership stays with the list, so a pointer is good only until its
// item is removed there.
template <class T>
std::vector<T*> Items(const std::vector<std::unique_ptr<T>>& list) {
    std::vector<T*> found;
    found.reserve(list.size());
    for (const auto& item : list) found.push_back(item.get());
    return found;
}

}  // namespace

void EquipmentWindow::ReadFields(platform::FieldReader& reader) {
    AWindow::ReadFields(reader);
    reader.ReadTemplate("equipableView", equipableView, false);
    reader.ReadTemplate("toolView", toolView, false);
    reader.ReadTemplate("ringView", ringView, false);
    reader.ReadTemplate("chestView", chestView, false);
    reader.ReadTemplate("statView", statView, false);
    platform::ReadWidget(reader, "itemsToggle", itemsToggle, false);
    platform::ReadWidget(reader, "toolsToggle", toolsToggle, false);
    platform::ReadWidget(reader, "ringsToggle", ringsToggle, false);
    platform::ReadWidget(reader, "chestsToggle", chestsToggle, false);
    reader.ReadReference("itemsContainer", itemsContainer);
    reader.ReadReference("toolsContainer", toolsContainer);
    reader.ReadReference("ringsContainer", ringsContainer);
    reader.ReadReference("chestsContainer", chestsContainer);
    platform::ReadWidget(reader, "statsContainer", statsContainer, false);
    std::vector<std::string> names;
    // An authored list replaces the default stats as a whole; without the field the defaults stay.
    if (reader.ReadOptional("stats", names)) {
        statTypes.clear();
        for (const std::string& name : names) {
            const auto type = stats::ParseStatType(name);
            if (!type) reader.Fail("stats", "\"" + name + "\" is not a stat");
            statTypes.push_back(*type);
        }
    }
}

void EquipmentWindow::Create() {
    Service<EquipmentWindow>::Set(this);
    // The pools must exist before the first Open, because MakeViews and CleanView use them without
    // a null check.
    equipablePool_ = std::make_unique<core::Pool<ItemView>>(equipableView);
    toolPool_ = std::make_unique<core::Pool<ItemView>>(toolView);
    ringPool_ = std::make_unique<core::Pool<ItemView>>(ringView);
    chestPool_ = std::make_unique<core::Pool<ItemView>>(chestView);
    statPool_ = std::make_unique<core::Pool<StatView>>(statView);
    Collect(GetSceneObject(), equipableSlotViews);
    Collect(GetSceneObject(), ringSlotViews);
}

void EquipmentWindow::OnDestroy() {
    // The handlers capture this window, so they have to go before it does.
    subscriptions_.clear();
    Service<EquipmentWindow>::Unset(this);
}

// The lookups wait for the first frame because services such as the equipable page publish
// themselves in Create, and the order of those calls across objects isn't relied on here.
void EquipmentWindow::OnFirstFrame() {
    uiData_ = Service<core::UiData>::Find();
    equipablePage_ = Service<EquipableItemPageView>::Find();
    toolPage_ = Service<ToolItemPageView>::Find();
    ringPage_ = Service<RingItemPageView>::Find();
    inventoryCamera_ = Service<items::InventoryCamera>::Find();
    for (ItemPageView* page : std::initializer_list<ItemPageView*>{equipablePage_, toolPage_, ringPage_}) {
        if (!page) continue;
        // The link back lets a page ask this window for its slots.
        page->equipment = this;
        subscriptions_.push_back(page->onEquip.Subscribe(
            [this](ItemView& view, const std::vector<SlotView*>& slots, ui::ViewContainer* container) {
                Equip(view, slots, container);
            }));
        subscriptions_.push_back(
            page->onUnequip.Subscribe([this](ItemView& view, ui::ViewContainer* container) { Unequip(view, container); }));
        subscriptions_.push_back(page->onUpgrade.Subscribe([this] { RefreshView(); }));
    }
    player_ = Service<hero::Player>::Find();
    inventory_ = Service<items::Inventory>::Find();
    inventoryMention_ = Service<items::InventoryMention>::Find();
    if (player_) {
        subscriptions_.push_back(player_->OnLevelUp.Subscribe([this] { CheckSlots(); }));
        for (const ResourceType essence : {ResourceType::MoonEssence, ResourceType::SunEssence}) {
            subscriptions_.push_back(
                player_->resourcesData.GetResource(essence).OnValueChanged.Subscribe([this] { UpdateMentions(); }));
        }
    }
    CheckSlots();
    if (player_ && statPool_ && statsContainer) {
        for (const stats::StatType type : statTypes) {
            stats::Stat* stat = player_->playerStats.Find(type);
            // A listed stat the player doesn't have gets no row, so there may be fewer rows than
            // statTypes. Rows are made once and stay; later calls only redraw them.
            if (!stat) continue;
            StatView* row = statPool_->Get(&GetTransform());
            row->AttachTo(*statsContainer);
            row->Root().SetAsLastSibling();
            row->Init(*stat);
            stats.push_back(row);
        }
    }
    const std::pair<platform::Toggle*, ui::ViewContainer*> groups[] = {
        {itemsToggle, itemsContainer}, {toolsToggle, toolsContainer}, {ringsToggle, ringsContainer},
        {chestsToggle, chestsContainer}};
    for (const auto& [toggle, container] : groups) {
        if (!toggle) continue;
        subscriptions_.push_back(toggle->onValueChanged.Subscribe([this, toggle, container](bool on) {
            if (on) {
                // One group at a time: the other toggles go off.
                for (platform::Toggle* other : {itemsToggle, toolsToggle, ringsToggle, chestsToggle}) {
                    // Set without notifying, or the other toggle's handler would run
                    // ShowOnly(nullptr) in the middle of this one.
                    if (other && other != toggle) other->SetIsOnWithoutNotify(false);
                }
            }
            // Switching the active toggle off removes the filter, so all groups show again.
            ShowOnly(on ? container : nullptr);
        }));
    }
    SetBadge();
}

// Returns a new vector of base pointers, so a caller can keep it in a handler, as the item page
// does. The slots themselves are the ones found in Create.
std::vector<SlotView*> EquipmentWindow::EquipableSlots() const {
    return {equipableSlotViews.begin(), equipableSlotViews.end()};
}

std::vector<SlotView*> EquipmentWindow::RingSlots() const {
    return {ringSlotViews.begin(), ringSlotViews.end()};
}

void EquipmentWindow::CheckSlots() {
    // Without a player the slots are judged as for level 1.
    const int level = player_ ? player_->level.Value() : 1;
    for (SlotView* slot : EquipableSlots()) slot->CheckLevel(level);
    for (SlotView* slot : RingSlots()) slot->CheckLevel(level);
}

// Null means no filter and activates every container; passing ringsContainer leaves only the rings
// active.
void EquipmentWindow::ShowOnly(ui::ViewContainer* shown) {
    for (ui::ViewContainer* container : {itemsContainer, toolsContainer, ringsContainer, chestsContainer}) {
        if (container) container->SetActive(!shown || container == shown);
    }
}

void EquipmentWindow::Open() {
    if (inventoryCamera_) inventoryCamera_->Enable(true);
    for (platform::Toggle* toggle : {itemsToggle, toolsToggle, ringsToggle, chestsToggle}) {
        if (toggle) toggle->SetIsOnWithoutNotify(false);
    }
    // Old views go first, so opening twice without a close doesn't show the same items twice. Sort
    // and UpdateMentions come after MakeViews because they work on the views it creates.
    CleanView();
    MakeViews();
    RefreshStats();
    Sort();
    UpdateMentions();
    open_ = true;
    AWindow::Open();
}

void EquipmentWindow::MakeViews() {
    if (!inventory_) inventory_ = Service<items::Inventory>::Find();
    if (!inventory_) return;
    equipableViews.reserve(inventory_->eItems.size());
    for (items::EquipableItem* item : Items(inventory_->eItems))
        MakeView(*equipablePool_, *item, equipablePage_, itemsContainer, EquipableSlots(), equipableViews);
    for (items::Ring* ring : Items(inventory_->rings))
        MakeView(*ringPool_, *ring, ringPage_, ringsContainer, RingSlots(), ringViews);
    // Tools are offered the equipable slots, since the weapon slot takes them too.
    for (items::Tool* tool : Items(inventory_->tools))
        MakeView(*toolPool_, *tool, toolPage_, toolsContainer, EquipableSlots(), toolViews);
    for (items::Chest* chest : Items(inventory_->chests)) {
        if (chest->isOpening) continue;  // the chest house shows it
        MakeView(*chestPool_, *chest, nullptr, chestsContainer, {}, chestViews);
    }
}

ItemView& EquipmentWindow::MakeView(core::Pool<ItemView>& pool, items::Item& item, ItemPageView* page,
                                    ui::ViewContainer* container, const std::vector<SlotView*>& slots,
                                    std::vector<ItemView*>& list) {
    ItemView* view = pool.Get(&GetTransform());
    if (container && container->root) view->MoveTo(*container->root);
    view->viewContainer = container;
    ItemView::Action action;
    // Chests come without a page, which leaves the action empty.
    if (page) action = [page](ItemView& tapped) { page->Open(tapped); };
    view->Init(item, uiData_, std::move(action));
    // The item is already marked as worn, so this only places its view. If no slot takes it, for
    // example because the slot is locked, the view goes into the list instead.
    if (item.isEquiped && PutInSlot(*view, slots)) {
        // Worn: it sits in its slot, not in the list.
    } else if (container) {
        // Called only for views in the list. Equip answers it with RemoveView and Unequip calls it
        // again, so every move between list and slot has to keep the two in balance.
        container->AddView();
    }
    list.push_back(view);
    return *view;
}

// Prefers a free matching slot and swaps only when there is none. With two ring slots and one ring
// worn, a new ring takes the free slot; with both full, the ring in the first slot comes off. If
// that first match is locked the result is false, and later slots aren't tried.
bool EquipmentWindow::PutInSlot(ItemView& view, const std::vector<SlotView*>& slots) {
    for (SlotView* slot : slots) {
        if (slot->IsRight(view) && slot->IsFree()) {
            slot->Hold(view);
            return true;
        }
    }
    for (SlotView* slot : slots) {
        if (!slot->IsRight(view)) continue;
        if (slot->isLocked) return false;
        // The old item has to leave before Hold puts the new view in. Unequip also returns the old
        // view to its own container and saves.
        if (slot->hasItem && slot->itemView) Unequip(*slot->itemView, slot->itemView->viewContainer);
        slot->Hold(view);
        return true;
    }
    return false;
}

void EquipmentWindow::TakeOutOfSlot(ItemView& view, ui::ViewContainer* container) {
    if (SlotView* slot = view.slotView) slot->Free();
    // Back under its container's root, the view is among its group's siblings again, so the Sort
    // that follows in Unequip can place it.
    if (container && container->root) view.MoveTo(*container->root);
}

void EquipmentWindow::Equip(ItemView& view, const std::vector<SlotView*>& slots, ui::ViewContainer* container) {
    // An item already worn is left alone. If no slot accepts the view, the method stops before the
    // inventory or the save is touched.
    if (!view.item || view.item->isEquiped) return;
    if (!PutInSlot(view, slots)) return;
    if (container) container->RemoveView();
    if (inventory_) {
        inventory_->Equip(*view.item);
        inventory_->Save();
    }
    Sort();
    RefreshStats();
}

// Reached from a page's event, from PutInSlot when a worn item makes room, and from Sell. The
// check for an unworn item keeps AddView from being called twice for one view.
void EquipmentWindow::Unequip(ItemView& view, ui::ViewContainer* container) {
    if (!view.item || !view.item->isEquiped) return;
    if (container) container->AddView();
    TakeOutOfSlot(view, container);
    if (inventory_) {
        inventory_->Unequip(*view.item);
        inventory_->Save();
    }
    Sort();
    RefreshStats();
}

void EquipmentWindow::Sell(ItemView& view) {
    items::Item* item = view.item;
    if (!item || !inventory_ || !player_) return;
    // A worn item comes off first, which frees its slot and calls AddView, so that the RemoveView
    // below has its counterpart.
    if (item->isEquiped) Unequip(view, view.viewContainer);
    player_->resourcesData += item->GetSellCost();
    if (view.viewContainer) view.viewContainer->RemoveView();
    auto& list = ListOf(view);
    list.erase(std::remove(list.begin(), list.end(), &view), list.end());
    PoolOf(view).Reclaim(&view);
    // The narrower types are tested first. A tool can sit in an equipable slot, which accepts only
    // EquipableItem, so it would pass the last test too and reach the wrong Remove.
    if (auto* ring = dynamic_cast<items::Ring*>(item)) {
        inventory_->Remove(*ring);
    } else if (auto* tool = dynamic_cast<items::Tool*>(item)) {
        inventory_->Remove(*tool);
    } else if (auto* equipable = dynamic_cast<items::EquipableItem*>(item)) {
        inventory_->Remove(*equipable);
    }
    // The money is in the wallet: the item must leave the save with it.
    inventory_->Save();
    UpdateMentions();
}

// Follows PutInSlot's choice: null when a matching slot is free, because nothing would have to
// come off, otherwise the item in the first matching slot.
const items::Item* EquipmentWindow::WornInstead(const ItemView& view) const {
    const bool ring = dynamic_cast<const items::Ring*>(view.item) != nullptr;
    const std::vector<SlotView*> slots = ring ? RingSlots() : EquipableSlots();
    for (const SlotView* slot : slots) {
        if (slot->IsRight(view) && slot->IsFree()) return nullptr;
    }
    for (const SlotView* slot : slots) {
        if (slot->IsRight(view)) return slot->itemView ? slot->itemView->item : nullptr;
    }
    return nullptr;
}

std::vector<ItemView*>& EquipmentWindow::ListOf(const ItemView& view) {
    for (auto* list : {&equipableViews, &toolViews, &ringViews, &chestViews}) {
        if (std::find(list->begin(), list->end(), &view) != list->end()) return *list;
    }
    return equipableViews;
}

core::Pool<ItemView>& EquipmentWindow::PoolOf(const ItemView& view) {
    if (&ListOf(view) == &toolViews) return *toolPool_;
    if (&ListOf(view) == &ringViews) return *ringPool_;
    if (&ListOf(view) == &chestViews) return *chestPool_;
    return *equipablePool_;
}

void EquipmentWindow::Sort() {
    using items::EquipableItem;
    // Highest rarity first, then type and class in enum order. The casts are unchecked, so this
    // list may hold only views of equipable items, which is what MakeViews puts there.
    Order(equipableViews, [](const ItemView& a, const ItemView& b) {
        const auto& x = static_cast<const EquipableItem&>(*a.item);
        const auto& y = static_cast<const EquipableItem&>(*b.item);
        if (x.rarity != y.rarity) return x.rarity > y.rarity;
        if (x.itemType != y.itemType) return x.itemType < y.itemType;
        return x.itemClassType < y.itemClassType;
    });
    Order(ringViews, [](const ItemView& a, const ItemView& b) {
        return static_cast<const items::Ring&>(*a.item).ringCost > static_cast<const items::Ring&>(*b.item).ringCost;
    });
    // A later configType comes first, and within one type tier 1 stands before tier 3. Chests
    // aren't sorted and stay in inventory order.
    Order(toolViews, [](const ItemView& a, const ItemView& b) {
        const auto& x = static_cast<const items::Tool&>(*a.item);
        const auto& y = static_cast<const items::Tool&>(*b.item);
        if (x.configType != y.configType) return x.configType > y.configType;
        return x.tier < y.tier;
    });
}

void EquipmentWindow::RefreshStats() {
    for (StatView* row : stats) row->RefreshView();
}

void EquipmentWindow::RefreshView() {
    for (ItemView* view : equipableViews) view->Refresh();
    for (ItemView* view : ringViews) view->Refresh();
    RefreshStats();
    UpdateMentions();
}

// Asks the inventory rather than the views, so it also works while the window is closed and has no
// views. Close can therefore set the badge after CleanView.
bool EquipmentWindow::AnyUpgradable() const {
    if (!inventory_ || !player_) return false;
    return std::any_of(inventory_->eItems.begin(), inventory_->eItems.end(), [this](const auto& item) {
        return !item->IsMaxLevel() && item->CanUpgrade(player_->resourcesData);
    });
}

void EquipmentWindow::UpdateMentions() {
    bool any = false;
    if (player_) {
        // The call stands left of the || so that each view updates its own mark; the other way
        // round, the first true would skip the rest.
        for (ItemView* view : equipableViews) any = view->UpdateMention(player_->resourcesData) || any;
    }
    if (inventoryMention_) inventoryMention_->SetState(any);
}

void EquipmentWindow::SetBadge() {
    if (inventoryMention_) inventoryMention_->SetState(AnyUpgradable());
}

void EquipmentWindow::Close() {
    if (inventoryCamera_) inventoryCamera_->Enable(false);
    CleanView();
    SetBadge();
    open_ = false;
    AWindow::Close();
    for (ui::ViewContainer* container : {itemsContainer, toolsContainer, ringsContainer, chestsContainer}) {
        if (container) container->Reset();
    }
}

void EquipmentWindow::CleanView() {
    // Slots let go before the views return to their pools, so no slot still holds a view that may
    // be handed out for another item.
    for (SlotView* slot : EquipableSlots()) slot->Free();
    for (SlotView* slot : RingSlots()) slot->Free();
    for (ItemView* view : equipableViews) equipablePool_->Reclaim(view);
    for (ItemView* view : toolViews) toolPool_->Reclaim(view);
    for (ItemView* view : ringViews) ringPool_->Reclaim(view);
    for (ItemView* view : chestViews) chestPool_->Reclaim(view);
    // Emptied so that the CleanView at the next Open doesn't reclaim the same views a second time.
    equipableViews.clear();
    toolViews.clear();
    ringViews.clear();
    chestViews.clear();
}

// Builds a new list in the order equipables, tools, rings, chests. Worn items are included,
// because a view in a slot stays in its group's list.
std::vector<ItemView*> EquipmentWindow::AllViews() const {
    std::vector<ItemView*> all;
    for (const auto* list : {&equipableViews, &toolViews, &ringViews, &chestViews})
        all.insert(all.end(), list->begin(), list->end());
    return all;
}

}  // namespace zorvic::buildings
