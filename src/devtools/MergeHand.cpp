/*
 * Works out the wanted triple anew on each step and compares it with what the window has selected,
 * so no plan is stored between calls. The selection is brought in line one tap at a time: a wrong
 * piece is put back, a missing one is added, and only a full match leads to the merge button.
 * HasTriple answers the same question from the bag alone, without an open window.
 */
#include "devtools/MergeHand.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "balance/Rarity.h"
#include "buildings/ItemView.h"
#include "buildings/MergeWindow.h"
#include "devtools/Taps.h"
#include "items/EquipableItem.h"
#include "items/Inventory.h"
#include "platform/base/Service.h"
#include "ui/InfoWindow.h"
#include "ui/NewItem.h"

namespace zorvic::devtools {

using items::EquipableItem;
using platform::Service;

namespace {

using Kind = std::tuple<items::ItemConfigType, items::Rarity, items::ItemClassType>;

Kind KindOf(const EquipableItem& item) {
    return {item.configType, item.rarity, item.itemClassType};
}

bool Mergeable(const EquipableItem& item) {
    return !item.isEquiped && item.rarity != items::Rarity::Immortal;
}

// The cast is unchecked: the view must hold an equipable item, and callers rule out a null item
// first.
const EquipableItem& Equipable(const buildings::ItemView& view) {
    return static_cast<const EquipableItem&>(*view.item);
}

}  // namespace

bool MergeHand::HasTriple(const items::Inventory& bag) {
    std::map<Kind, int> counts;
    for (const auto& item : bag.eItems) {
        // Stops at the third match. Levels play no part, so pieces of levels 1, 4 and 9 count as
        // equal.
        if (Mergeable(*item) && ++counts[KindOf(*item)] >= 3) return true;
    }
    return false;
}

std::vector<buildings::ItemView*> MergeHand::Triple(const buildings::MergeWindow& window) {
    // The views keep the window's order (rarity first): the rarest triple goes first.
    std::map<Kind, std::vector<buildings::ItemView*>> groups;
    // The map sorts by its key, so the order in which kinds first appear in the window is kept
    // separately.
    std::vector<Kind> order;
    for (buildings::ItemView* view : window.itemViews) {
        if (!view->item || !Mergeable(Equipable(*view))) continue;
        auto& group = groups[KindOf(Equipable(*view))];
        if (group.empty()) order.push_back(KindOf(Equipable(*view)));
        group.push_back(view);
    }
    for (const Kind& kind : order) {
        std::vector<buildings::ItemView*> group = groups[kind];
        if (group.size() < 3) continue;
        // Levels 2, 7, 7, 1 become 7, 7, 2 after the cut to three. The sort is stable so that ties
        // keep the window's order, since Step compares the selection with this result position by
        // position.
        std::stable_sort(group.begin(), group.end(),
                         [](const auto* a, const auto* b) { return a->item->level > b->item->level; });
        group.resize(3);
        return group;
    }
    return {};
}

HandStatus MergeHand::Step(const Log& log) {
    // The pop-ups first: the new item, then what the merge paid back.
    if (auto* popUp = Service<ui::NewItem>::Find(); Shown(popUp) && popUp->button) {
        // The click's result is ignored: a pop-up that stays up is simply tried again on the next
        // step.
        popUp->button->Click();
        return HandStatus::Working;
    }
    if (auto* info = Service<ui::InfoWindow>::Find(); Shown(info) && info->button) {
        info->button->Click();
        return HandStatus::Working;
    }
    auto* window = Service<buildings::MergeWindow>::Find();
    if (!Shown(window)) return HandStatus::Waiting;
    const std::vector<buildings::ItemView*> triple = Triple(*window);
    const std::vector<buildings::ItemView*>& chosen = window->selectedItems;
    // Chosen by someone else, or not in this order: put back the last one.
    if (!std::equal(chosen.begin(), chosen.end(), triple.begin(),
                    triple.begin() + static_cast<std::ptrdiff_t>(std::min(chosen.size(), triple.size()))) ||
        chosen.size() > triple.size()) {
        // The selection cannot be empty here, as an empty one passes both tests. With A, C
        // selected and A, B, D wanted, C is tapped; once it is out, B is next. Leftovers are also
        // put back when no triple exists.
        return chosen.back()->Tap() ? HandStatus::Working : HandStatus::Done;
    }
    if (triple.empty()) return HandStatus::Done;
    if (chosen.size() < triple.size()) {
        return triple[chosen.size()]->Tap() ? HandStatus::Working : HandStatus::Done;
    }
    const auto& kept = static_cast<const EquipableItem&>(*triple.front()->item);
    // Built before the press, because the log line below reads the rarity again afterwards to name
    // the result.
    const std::string before = std::string(balance::RarityName(kept.rarity)) + " " + kept.name;
    if (!window->craftButton || !window->craftButton->Click()) return HandStatus::Done;
    log("merged three " + before + " into one " + std::string(balance::RarityName(kept.rarity)) + " " +
        std::string(items::ItemClassTypeName(kept.itemClassType)));
    return HandStatus::Working;
}

}  // namespace zorvic::devtools
