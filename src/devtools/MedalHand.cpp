/*
 * Buys medal levels without remembering anything between calls. Each Step reads the screen and the
 * wallet again and takes the first thing that applies: closing the pop-up, switching the tab or
 * buying. A missing button or a refused click gives Done, so the caller is not left waiting on it.
 */
#include "devtools/MedalHand.h"

#include <vector>

#include "devtools/Taps.h"
#include "economy/ResourcesData.h"
#include "platform/base/Service.h"
#include "progression/Medal.h"
#include "progression/MedalsWindow.h"
#include "progression/NewMedal.h"
#include "stats/StatType.h"
#include "ui/WindowType.h"

namespace zorvic::devtools {

using balance::MedalType;
using platform::Service;

namespace {

platform::Button* Tab(progression::MedalsWindow& window, MedalType tier) {
    switch (tier) {
        case MedalType::Silver:
            return window.silver;
        case MedalType::Gold:
            return window.gold;
        case MedalType::Bronze:
            break;
    }
    return window.bronze;
}

}  // namespace

std::optional<MedalType> MedalHand::Affordable(progression::MedalsWindow& window, const Keeps& keeps) {
    const economy::ResourcesData* wallet = Service<economy::ResourcesData>::Find();
    if (!wallet || !window.Ready()) return std::nullopt;
    // Dearest first: if the wallet covers gold but keeps refuses that price, silver is tried next.
    for (const MedalType tier : {MedalType::Gold, MedalType::Silver, MedalType::Bronze}) {
        const economy::Cost price = window.GetCost(tier);
        if (*wallet >= price && keeps(price)) return tier;
    }
    return std::nullopt;
}

HandStatus MedalHand::Step(const Keeps& keeps, const Log& log) {
    // Checked before the window, so a pop-up left by a purchase is cleared before another tier is
    // chosen.
    if (Shown(Service<progression::NewMedal>::Find())) {
        platform::Button* close = CloseButton(ui::WindowType::NewMedal);
        return close && close->Click() ? HandStatus::Working : HandStatus::Done;
    }
    auto* window = Service<progression::MedalsWindow>::Find();
    if (!Shown(window)) return HandStatus::Waiting;
    const std::optional<MedalType> tier = Affordable(*window, keeps);
    if (!tier) return HandStatus::Done;
    if (window->ShownTier() != *tier) {
        platform::Button* tab = Tab(*window, *tier);
        return tab && tab->Click() ? HandStatus::Working : HandStatus::Done;
    }
    progression::MedalsData::MedalList& medals = window->data.Medals(*tier);
    // The levels are copied because medals refers to the live list, which is read again after the
    // click: 2, 0, 5 turning into 2, 1, 5 names only the second medal, to level 1.
    std::vector<int> before;
    for (const auto& medal : medals) before.push_back(medal->level.Value());
    if (!window->buyRandom || !window->buyRandom->Click()) return HandStatus::Done;
    std::string what = "bought a " + std::string(progression::MedalTypeName(*tier)) + " medal level";
    for (std::size_t i = 0; i < medals.size() && i < before.size(); ++i) {
        if (medals[i]->level.Value() != before[i]) {
            what += ": " + std::string(stats::StatTypeIdentifier(medals[i]->GetStatType())) + " to level " +
                    std::to_string(medals[i]->level.Value());
        }
    }
    log(what);
    return HandStatus::Working;
}

}  // namespace zorvic::devtools
