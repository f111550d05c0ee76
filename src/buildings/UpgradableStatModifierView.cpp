/*
 * Binds one pooled row of widgets to a stat modifier and keeps its text, price and button in step
 * with it. Init takes the modifier, hooks up the button and draws the row; RefreshView rewrites
 * everything and, through Watch, listens again to the wallet amounts the current price needs.
 * Changes in those amounts or in the level only mark the row stale and move a counter shared by
 * all rows. The view-update pass reads that counter and calls UpdateButtonState, the cheaper path
 * that leaves the name, level and description alone.
 */
#include "buildings/UpgradableStatModifierView.h"

#include <string>

#include "core/FloatExtension.h"
#include "economy/CostExtensions.h"
#include "hero/Player.h"
#include "platform/base/Service.h"

namespace zorvic::buildings {

using core::FloatExtension;

namespace {

economy::ResourcesData* WalletOf(hero::Player* player) {
    return player ? &player->resourcesData : platform::Service<economy::ResourcesData>::Find();
}

}  // namespace

UpgradableStatModifierView::~UpgradableStatModifierView() {
    Unsubscribe();
}

void UpgradableStatModifierView::ReadFields(platform::FieldReader& reader) {
    AView::ReadFields(reader);
    ReadViewWidget(reader, "icon", icon, false);
    ReadViewWidget(reader, "iconBackground", iconBackground, false);
    ReadViewWidget(reader, "name", name, false);
    ReadViewWidget(reader, "level", level, false);
    ReadViewWidget(reader, "description", description, false);
    ReadViewWidget(reader, "costView", costView, false);
    ReadViewWidget(reader, "upgradeButton", upgradeButton);
    ReadViewWidget(reader, "buttonText", buttonText, false);
}

// A row can be bound again after use, so the old subscriptions go first, and the button's handlers
// are cleared before the new one is added; otherwise one press would run the purchase once per
// earlier Init.
void UpgradableStatModifierView::Init(stats::UpgradableStatModifier& modifier, stats::Stat* ownStat) {
    Unsubscribe();
    data = &modifier;
    player = platform::Service<hero::Player>::Find();
    stat = ownStat;
    if (!stat && player) stat = player->playerStats.Find(modifier.statType);
    if (upgradeButton) {
        upgradeButton->onClick.Clear();
        upgradeButton->onClick.Add([this] {
            // OnReclaim leaves this handler on the button but nulls data, so a press on a
            // reclaimed row does nothing.
            if (!data) return;
            if (economy::ResourcesData* wallet = WalletOf(player)) data->TryUpgrade(*wallet);
        });
    }
    const stats::StatData* display = player ? &player->playerStats.statsData.Get(modifier.statType) : nullptr;
    if (display) {
        if (iconBackground) iconBackground->color = display->color;
        if (name) name->SetText(display->name);
        if (icon) icon->sprite = display->icon;
    }
    affordable_ = -1;
    RefreshView();
    upgraded_ = modifier.OnUpgrade.Subscribe([this] { RefreshView(); });
}

// With watched_ null, NeedsUpdate is true for whatever wallet is passed, and MarkStale moves the
// counter so that the next pass does not skip the rows.
void UpgradableStatModifierView::Unsubscribe() {
    upgraded_.Reset();
    levelChanged_.Reset();
    walletChanged_.Reset();
    watched_ = nullptr;
    MarkStale();
}

void UpgradableStatModifierView::Watch(economy::ResourcesData* wallet) {
    walletChanged_.Reset();
    watched_ = nullptr;
    // The price's kinds may differ from level to level: heard anew at each refresh.
    if (wallet && walletChanged_.Watch(*wallet, data->cost, [this] { MarkStale(); })) {
        watched_ = wallet;
    } else {
        // RefreshView clears stale_ after this returns, so it is the null watched_ that keeps the
        // row due; moving the counter makes sure a pass comes round to notice it.
        ++changes_;  // deaf to the wallet: looked at every pass from now on
    }
    // Unlike the price, the level belongs to the modifier for the whole binding, so this
    // subscription is made once and outlives later refreshes until Unsubscribe.
    if (!levelChanged_.Active()) levelChanged_ = data->level.OnValueChanged.Subscribe([this](int) { MarkStale(); });
}

void UpgradableStatModifierView::OnReclaim() {
    Unsubscribe();
    data = nullptr;
    stat = nullptr;
    AView::OnReclaim();
}

void UpgradableStatModifierView::RefreshView() {
    if (!data) return;
    const bool atCap = data->IsMaxLevel();
    const int current = data->level.Value();
    // The stat now and after the next level: the modifier's step added to what the stat holds.
    const float now = stat ? stat->Value() : data->value;
    const std::string suffix = stat ? stat->suffix : data->suffix;
    // The stat already includes this modifier's present value, so that is taken out before the
    // next one goes in: a stat of 12 with a modifier worth 2 now and 3 next shows 12 + 3 - 2 = 13.
    const std::string nextText =
        atCap ? "MAX"
              : FloatExtension::Format(now + data->GetNextLevelValue(current) - data->value) + " " + suffix;
    if (description) {
        const std::string what =
            player ? player->playerStats.statsData.Get(data->statType).description : std::string();
        description->SetText(what + " " + FloatExtension::Format(now) + " " + suffix + " > <color=green>" +
                             nextText + "</color>");
    }
    if (level) level->SetText("Level " + data->GetLevelInfo());
    if (buttonText) buttonText->SetText(atCap ? "MAX" : "UPGRADE");
    economy::ResourcesData* wallet = WalletOf(player);
    Watch(wallet);
    // A new level can change the price while affordability stays the same; the reset gets
    // ShowPrice past its early return so the new amount is written.
    affordable_ = -1;
    ShowPrice(wallet);
    if (upgradeButton) upgradeButton->interactable = wallet && data->CanUpgrade(*wallet);
    stale_ = false;
}

void UpgradableStatModifierView::ShowPrice(economy::ResourcesData* wallet) {
    if (!costView || !data) return;
    // A missing wallet counts as unable to pay.
    const int affordable = wallet && *wallet >= data->cost ? 1 : 0;
    if (affordable == affordable_) return;
    affordable_ = affordable;
    if (data->IsMaxLevel()) {
        costView->SetText("");
    } else {
        costView->SetText(wallet ? economy::CostExtensions::ToColoredCost(data->cost, *wallet, false, false)
                                 : data->cost.ToString());
    }
}

void UpgradableStatModifierView::UpdateButtonState(economy::ResourcesData& wallet) {
    AUpgradeView::UpdateButtonState(wallet);
    // The price colours follow too, rewritten only when affordability flips.
    ShowPrice(&wallet);
    stale_ = false;
}

bool UpgradableStatModifierView::PressUpgrade() {
    return upgradeButton && upgradeButton->Click();
}

}  // namespace zorvic::buildings
