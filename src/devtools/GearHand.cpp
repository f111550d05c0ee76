/*
 * Runs a visit to the equipment window as a small state machine: Due tells whether a visit is
 * worth starting, and Step is then called repeatedly until it returns false. Each step looks at
 * the screen afresh, while pending_ and item_ carry the choice made in the list over to the page
 * that opens for it. Each exit that returns false goes through End, which resets that state and
 * starts the wait for the next visit.
 */
#include "devtools/GearHand.h"

#include "buildings/EquipableItemPageView.h"
#include "buildings/EquipmentWindow.h"
#include "buildings/ItemView.h"
#include "devtools/Taps.h"
#include "economy/ResourcesData.h"
#include "items/EquipableItem.h"
#include "items/Inventory.h"
#include "platform/base/Service.h"
#include "platform/widgets/Button.h"
#include "stats/StatModifier.h"
#include "ui/WindowSystem.h"
#include "ui/WindowType.h"

namespace zorvic::devtools {

using platform::Service;

namespace {

bool IsTool(const items::Item* item) {
    return item && (item->configType == items::ItemConfigType::Hatchet ||
                    item->configType == items::ItemConfigType::PickAxe);
}

economy::ResourcesData* Wallet() {
    return Service<economy::ResourcesData>::Find();
}

bool Upgradable(items::Item& item, economy::ResourcesData& wallet) {
    return !item.IsMaxLevel() && item.CanUpgrade(wallet);
}

// The main screen's button that opens the bag.
platform::Button* BagButton() {
    return OpenButton(ui::WindowType::Inventory);
}

// What the hero wears in the slot of that type (a tool takes the weapon slot).
const items::Item* WornIn(const items::Inventory& bag, items::ItemType type) {
    for (const auto& item : bag.eItems) {
        if (item->isEquiped && item->itemType == type) return item.get();
    }
    // Tools are kept in a list of their own, so a worn one is looked for only when eItems held no
    // worn weapon.
    if (type == items::ItemType::Weapon) {
        for (const auto& tool : bag.tools) {
            if (tool->isEquiped) return tool.get();
        }
    }
    return nullptr;
}

}  // namespace

float GearHand::Score(const items::Item& item) {
    // A plain sum with no weight per stat: values 4 and 2.5 score 6.5, and an item without stats
    // scores 0.
    float sum = 0;
    for (const auto& stat : item.stats) sum += stat->value;
    return sum;
}

bool GearHand::Due(double now) const {
    // Counted from the end of the last visit, since End sets lastVisit_: after one that ended at
    // 95, this line stops 124 but lets 125 through.
    if (now - lastVisit_ < kEverySeconds) return false;
    auto* bag = Service<items::Inventory>::Find();
    economy::ResourcesData* wallet = Wallet();
    if (!bag || !wallet || !BagButton()) return false;
    // What each type of slot holds now (a piece worn there, or nothing).
    for (const auto& item : bag->eItems) {
        if (item->isEquiped && Upgradable(*item, *wallet)) return true;
    }
    for (const auto& item : bag->eItems) {
        if (item->isEquiped) continue;
        const items::Item* worn = WornIn(*bag, item->itemType);
        if (IsTool(worn)) continue;
        // Strictly greater, so a piece that only ties with the worn one starts no visit. NextView
        // compares the same way, which keeps equal pieces from being swapped back and forth.
        if (!worn || Score(*item) > Score(*worn)) return true;
    }
    return false;
}

void GearHand::End(double now) {
    lastVisit_ = now;
    started_ = -1;
    settle_ = false;
    pending_ = Pending::None;
    item_ = nullptr;
    auto* window = Service<buildings::EquipmentWindow>::Find();
    auto* windows = Service<ui::WindowSystem>::Find();
    // Back out as the phone's back button does: the page, then the window.
    if (windows && window && window->IsOpen()) windows->CloseTopWindow();
}

buildings::ItemView* GearHand::NextView(buildings::EquipmentWindow& window, Pending& what) const {
    economy::ResourcesData* wallet = Wallet();
    for (buildings::ItemView* view : window.equipableViews) {
        if (!view->item || view->item->isEquiped) continue;
        const items::Item* worn = window.WornInstead(*view);
        if (IsTool(worn)) continue;
        if (!worn || Score(*view->item) > Score(*worn)) {
            what = Pending::Equip;
            return view;
        }
    }
    // Upgrades wait until the whole list has nothing left to wear, so the wallet is not spent on a
    // piece about to be replaced.
    for (buildings::ItemView* view : window.equipableViews) {
        if (view->item && view->item->isEquiped && wallet && Upgradable(*view->item, *wallet)) {
            what = Pending::Upgrade;
            return view;
        }
    }
    return nullptr;
}

bool GearHand::Step(double now, const Log& log) {
    if (started_ < 0) started_ = now;
    // A press is served in the coming frame: one frame to settle.
    if (settle_) {
        settle_ = false;
        return true;
    }
    // The clock runs from the first step, so a visit begun at 40 is given up soon after 50. This
    // also bounds the wait further down for a page that does not open.
    if (now - started_ > kGiveUpSeconds) {
        End(now);
        return false;
    }
    auto* window = Service<buildings::EquipmentWindow>::Find();
    auto* page = Service<buildings::EquipableItemPageView>::Find();
    if (!window || !page) {
        End(now);
        return false;
    }
    if (!window->IsOpen()) {
        platform::Button* bag = BagButton();
        if (!bag || !bag->Click()) {
            End(now);
            return false;
        }
        settle_ = true;
        return true;
    }
    if (Shown(page)) {
        // The item is only borrowed, so it is matched against the page's own item before it is
        // dereferenced below.
        if (pending_ == Pending::None || !page->itemView || page->itemView->item != item_) {
            // A page this hand did not ask for: back to the list.
            if (auto* windows = Service<ui::WindowSystem>::Find()) windows->CloseTopWindow();
            pending_ = Pending::None;
            return true;
        }
        const std::string name = item_->name;
        if (pending_ == Pending::Equip) {
            // A refused press ends the visit, because NextView would offer the same piece again.
            if (page->equip->IsInteractable() && page->equip->Click()) {
                log("wore " + name);
            } else {
                // Its slot is locked: nothing to do for it on this visit.
                End(now);
                return false;
            }
        } else if (page->upgrade->IsInteractable() && page->upgrade->Click()) {
            log("upgraded " + name + " to level " + std::to_string(item_->level));
            // One level per opening of the page: the next choice starts from the list again, where
            // the same piece may come up once more.
            if (auto* windows = Service<ui::WindowSystem>::Find()) windows->CloseTopWindow();
        } else {
            End(now);
            return false;
        }
        // After Equip the page is not closed here. If it is still up once the press has settled,
        // Pending::None leads to the branch above that closes it.
        pending_ = Pending::None;
        item_ = nullptr;
        settle_ = true;
        return true;
    }
    if (pending_ != Pending::None) return true;  // the page opens in the coming frame
    Pending what = Pending::None;
    buildings::ItemView* view = NextView(*window, what);
    if (!view || !view->Tap()) {
        End(now);
        return false;
    }
    pending_ = what;
    item_ = view->item;
    return true;
}

}  // namespace zorvic::devtools
