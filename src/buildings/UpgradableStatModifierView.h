// UpgradableStatModifierView: one row of the training and mine windows: the
// stat's icon on its colour, its name, "Level n", a description with the
// current value and, in green, the value after the next level, the price
// coloured by what the wallet holds, and the upgrade button ("UPGRADE", or
// "MAX" at the cap). A press buys the next level with the hero's wallet; the
// row refreshes whenever its modifier is upgraded, and its button and price
// follow the wallet: the view-update system looks again only at rows whose
// wallet amounts, price or level changed since they last looked.
//
// Authored: AView's "widget" and the paths in it: "icon", "iconBackground",
// "name", "level", "description", "costView", "upgradeButton", "buttonText".
#pragma once

#include <cstdint>

#include "buildings/AUpgradeView.h"
#include "economy/WalletWatch.h"
#include "platform/base/Event.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "stats/Stat.h"
#include "stats/UpgradableStatModifier.h"

namespace zorvic::hero {
class Player;
}

namespace zorvic::buildings {

class UpgradableStatModifierView : public AUpgradeView<stats::UpgradableStatModifier> {
public:
    platform::Image* icon = nullptr;
    platform::Text* level = nullptr;
    platform::Text* name = nullptr;
    platform::Text* buttonText = nullptr;
    platform::Text* description = nullptr;
    platform::Text* costView = nullptr;
    platform::Image* iconBackground = nullptr;
    stats::Stat* stat = nullptr;
    hero::Player* player = nullptr;

    ~UpgradableStatModifierView() override;

    void ReadFields(platform::FieldReader& reader);

    // The row of a modifier of the hero's stat of its kind, or of the given
    // stat (a mine's own).
    void Init(stats::UpgradableStatModifier& modifier, stats::Stat* ownStat = nullptr);
    void RefreshView();
    // Presses the upgrade button as the player does; whether it took.
    bool PressUpgrade();

    void UpdateButtonState(economy::ResourcesData& wallet) override;
    // Whether the button and price may no longer match that wallet.
    bool NeedsUpdate(const economy::ResourcesData& wallet) const { return stale_ || watched_ != &wallet; }
    // Moves on whenever any row may have turned stale, so a pass over the rows
    // that left none stale need not come again until it moves.
    static std::uint64_t Changes() { return changes_; }
    void OnReclaim() override;

private:
    void MarkStale() {
        stale_ = true;
        ++changes_;
    }
    void Unsubscribe();
    void ShowPrice(economy::ResourcesData* wallet);
    void Watch(economy::ResourcesData* wallet);

    platform::Subscription upgraded_;
    platform::Subscription levelChanged_;
    economy::WalletWatch walletChanged_;
    const economy::ResourcesData* watched_ = nullptr;  // the wallet heard from; none: always looked at
    bool stale_ = true;
    static inline std::uint64_t changes_ = 0;
    int affordable_ = -1;  // what the price colours last showed: -1 not yet
};

}  // namespace zorvic::buildings
