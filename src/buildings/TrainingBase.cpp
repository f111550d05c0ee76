/*
 * Owns one upgradable modifier for each trained stat and lends them to the hero. The constructor
 * makes them with values and costs from the balance code, the first frame adds them to the
 * player's stats and hands this building to the base window, and Detach undoes both links. That
 * has to happen before the modifiers are destroyed, so OnDestroy and the destructor both call it.
 */
#include "buildings/TrainingBase.h"

#include <string>

#include "balance/TrainingBase.h"
#include "buildings/BaseWindow.h"
#include "hero/Player.h"
#include "platform/base/Service.h"

namespace zorvic::buildings {

using stats::StatType;
using stats::UpgradableStatModifier;

const std::vector<StatType>& TrainingBase::TrainedStats() {
    // Built on the first call and shared from then on. Its order becomes the order of
    // statModifiers, which also settles ties in Cheapest.
    static const std::vector<StatType> stats = {
        StatType::Attack, StatType::Health, StatType::Speed,    StatType::AttackSpeed, StatType::Regen,
        StatType::Splash, StatType::Crit,   StatType::CritMult, StatType::LifeSteal,   StatType::Defense};
    return stats;
}

TrainingBase::TrainingBase() {
    // The lambdas copy type, since the loop variable is gone when a level is valued later.
    // GetValue takes the stat first, GetCost the level first.
    for (const StatType type : TrainedStats()) {
        // Named after the stat, which is also the key of its level.
        statModifiers.push_back(std::make_unique<UpgradableStatModifier>(
            std::string(stats::StatTypeName(type)), type,
            [type](int level) { return balance::TrainingBase::GetValue(type, level); },
            [type](int level) { return balance::TrainingBase::GetCost(level, type); },
            stats::StatModType::Flat));
        statModifiers.back()->source = this;
    }
}

TrainingBase::~TrainingBase() {
    // Covers a building destroyed without OnDestroy. After an earlier Detach attached_ is false,
    // so no modifier is removed twice.
    Detach();
}

UpgradableStatModifier* TrainingBase::Modifier(StatType type) const {
    for (const auto& modifier : statModifiers) {
        if (modifier->statType == type) return modifier.get();
    }
    return nullptr;
}

UpgradableStatModifier* TrainingBase::Cheapest() const {
    UpgradableStatModifier* best = nullptr;
    float bestPrice = 0;
    for (const auto& modifier : statModifiers) {
        // Stats at their highest level are passed over; when that leaves none, the result is null.
        if (modifier->IsMaxLevel()) continue;
        float price = 0;
        // Amounts of different resources are added one for one: 30 of one and 20 of another make a
        // price of 50.
        for (const auto& [kind, amount] : modifier->cost.GetResources()) price += amount;
        // The strict comparison keeps the earlier modifier on a tie: prices 50, 40 and 40 pick the
        // second.
        if (!best || price < bestPrice) {
            best = modifier.get();
            bestPrice = price;
        }
    }
    return best;
}

void TrainingBase::OnFirstFrame() {
    ABuilding::OnFirstFrame();
    for (const auto& modifier : statModifiers) {
        if (player) {
            if (stats::Stat* stat = player->playerStats.Find(modifier->statType))
                stat->AddModifier(*modifier);
        }
        // Runs with or without a player, and before SetData passes the building to the window.
        modifier->UpdateValue();
    }
    attached_ = player != nullptr;
    baseWindow = platform::Service<BaseWindow>::Find();
    if (baseWindow) baseWindow->SetData(*this);
}

void TrainingBase::OnDestroy() {
    Detach();
    ABuilding::OnDestroy();
}

void TrainingBase::Detach() {
    // The window's rows point at these modifiers: they go first.
    if (auto* window = platform::Service<BaseWindow>::Find(); window && window->data == this)
        window->Forget();
    baseWindow = nullptr;
    // The stored player is used only while it is still the registered one. At scene teardown it
    // may be gone already, and comparing the pointers finds that out without reading through the
    // old one.
    if (attached_ && player && platform::Service<hero::Player>::Find() == player) {
        for (const auto& modifier : statModifiers) {
            if (stats::Stat* stat = player->playerStats.Find(modifier->statType))
                stat->RemoveModifier(*modifier);
        }
    }
    attached_ = false;
}

void TrainingBase::OnOpenBuilding() {
    if (!IsBuilt()) {
        OpenBuildWindow();
        return;
    }
    RequestWindow(ui::WindowType::Base, ui::WindowButtonType::Open);
}

void TrainingBase::OnCloseBuilding() {
    RequestWindow(IsBuilt() ? ui::WindowType::Base : ui::WindowType::Build, ui::WindowButtonType::Close);
}

}  // namespace zorvic::buildings
