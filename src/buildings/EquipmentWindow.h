// EquipmentWindow: the hero's bag and what it wears (window type Inventory).
// The hero stands in a 3-D view among the equipment slots (weapon, shield,
// helmet, armour, gloves, boots and the rings), beside rows of its main stats;
// below, four groups of owned items: equipment, tools, rings and chests (a
// toggle shows one group alone). Tapping an item opens its page; the pages ask
// this window to equip, unequip and sell.
//
// The window exists from the start: it keeps the slots' level locks in step
// with the hero, and the badge of the main screen's equipment button. Item
// views live only while it is open, taken from pools and given back on close.
// Registered as a service.
//
// Authored: AWindow's fields; "equipableView", "toolView", "ringView",
// "chestView", "statView" (templates); "itemsToggle", "toolsToggle",
// "ringsToggle", "chestsToggle"; "itemsContainer", "toolsContainer",
// "ringsContainer", "chestsContainer" (objects with a ViewContainer);
// "statsContainer"; "stats" (the hero stats shown, by identifier). The slots
// are the EquipableSlotView and RingSlotView objects under the window.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "buildings/EquipableSlotView.h"
#include "buildings/ItemView.h"
#include "buildings/RingSlotView.h"
#include "buildings/StatView.h"
#include "core/Pool.h"
#include "platform/base/Event.h"
#include "platform/widgets/Toggle.h"
#include "stats/StatType.h"
#include "ui/AWindow.h"

namespace zorvic::core {
struct UiData;
}
namespace zorvic::hero {
class Player;
}
namespace zorvic::items {
class Inventory;
class InventoryCamera;
class InventoryMention;
class Item;
}  // namespace zorvic::items
namespace zorvic::ui {
class ViewContainer;
}

namespace zorvic::buildings {

class EquipableItemPageView;
class ItemPageView;
class RingItemPageView;
class ToolItemPageView;

class EquipmentWindow : public ui::AWindow {
public:
    std::string equipableView = "buildings/EquipableItemView";
    std::string toolView = "buildings/ToolItemView";
    std::string ringView = "buildings/RingItemView";
    std::string chestView = "buildings/ChestItemView";
    std::string statView = "buildings/StatRow";
    platform::Toggle* itemsToggle = nullptr;
    platform::Toggle* toolsToggle = nullptr;
    platform::Toggle* ringsToggle = nullptr;
    platform::Toggle* chestsToggle = nullptr;
    ui::ViewContainer* itemsContainer = nullptr;
    ui::ViewContainer* toolsContainer = nullptr;
    ui::ViewContainer* ringsContainer = nullptr;
    ui::ViewContainer* chestsContainer = nullptr;
    platform::Widget* statsContainer = nullptr;
    std::vector<stats::StatType> statTypes;
    std::vector<EquipableSlotView*> equipableSlotViews;
    std::vector<RingSlotView*> ringSlotViews;
    std::vector<StatView*> stats;
    std::vector<ItemView*> equipableViews;
    std::vector<ItemView*> toolViews;
    std::vector<ItemView*> ringViews;
    std::vector<ItemView*> chestViews;

    void ReadFields(platform::FieldReader& reader);
    void Create() override;
    void Open() override;
    void Close() override;
    void RefreshView() override;

    void Equip(ItemView& view, const std::vector<SlotView*>& slots, ui::ViewContainer* container);
    void Unequip(ItemView& view, ui::ViewContainer* container);
    // Pays back what the item's upgrades cost, takes it off when worn, and
    // removes it with its view.
    void Sell(ItemView& view);
    // The item the view would replace when equipped (the first fitting slot's).
    const items::Item* WornInstead(const ItemView& view) const;

    std::vector<SlotView*> EquipableSlots() const;
    std::vector<SlotView*> RingSlots() const;
    // Locks and unlocks the slots by the hero's level.
    void CheckSlots();
    // Whether any equipment of the bag can be upgraded with the wallet.
    bool AnyUpgradable() const;
    bool IsOpen() const { return open_; }
    // Every shown view, of every group.
    std::vector<ItemView*> AllViews() const;

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void MakeViews();
    ItemView& MakeView(core::Pool<ItemView>& pool, items::Item& item, ItemPageView* page,
                       ui::ViewContainer* container, const std::vector<SlotView*>& slots,
                       std::vector<ItemView*>& list);
    // Into a free fitting slot, else into the first fitting one (taking off what
    // it holds); false when that one is locked.
    bool PutInSlot(ItemView& view, const std::vector<SlotView*>& slots);
    void TakeOutOfSlot(ItemView& view, ui::ViewContainer* container);
    void Sort();
    void RefreshStats();
    void UpdateMentions();
    void SetBadge();
    void ShowOnly(ui::ViewContainer* shown);
    void CleanView();
    std::vector<ItemView*>& ListOf(const ItemView& view);
    core::Pool<ItemView>& PoolOf(const ItemView& view);

    std::unique_ptr<core::Pool<ItemView>> equipablePool_;
    std::unique_ptr<core::Pool<ItemView>> toolPool_;
    std::unique_ptr<core::Pool<ItemView>> ringPool_;
    std::unique_ptr<core::Pool<ItemView>> chestPool_;
    std::unique_ptr<core::Pool<StatView>> statPool_;
    EquipableItemPageView* equipablePage_ = nullptr;
    ToolItemPageView* toolPage_ = nullptr;
    RingItemPageView* ringPage_ = nullptr;
    const core::UiData* uiData_ = nullptr;
    items::InventoryCamera* inventoryCamera_ = nullptr;
    items::InventoryMention* inventoryMention_ = nullptr;
    hero::Player* player_ = nullptr;
    items::Inventory* inventory_ = nullptr;
    bool open_ = false;
    std::vector<platform::Subscription> subscriptions_;
};

}  // namespace zorvic::buildings
