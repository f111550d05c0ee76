// MedalsWindow: where ingots buy medal levels. The player picks a tier
// (bronze, silver, gold) and buys a random level-up of one of its medals; each
// purchase raises that tier's price (the level-ups bought per tier are saved
// as "bronzeBought", "silverBought", "goldBought"). A medal already at level
// 100 gains nothing; the price stays paid. Every level gained opens NewMedal.
//
// The window exists from the start: on its first frame it builds the medal
// table from the saved levels and gives the hero every medal's bonus, whether
// or not it is ever opened. Registered as a service; adds "medals" (tier ->
// total levels) to a headless run's summary.
//
// Authored: AWindow's fields, "medalView" (row template), "data" (MedalsData),
// "bronze", "silver", "gold", "buyRandom" (buttons), "costView", "root".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "balance/MedalType.h"
#include "core/Pool.h"
#include "core/Savable.h"
#include "economy/Cost.h"
#include "platform/base/Event.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "progression/MedalView.h"
#include "progression/MedalsData.h"
#include "ui/AWindow.h"

namespace zorvic::hero {
class Player;
}

namespace zorvic::progression {

class MedalsWindow : public ui::AWindow {
public:
    std::string medalView = "progression/MedalView";
    MedalsData data;
    platform::Button* bronze = nullptr;
    platform::Button* silver = nullptr;
    platform::Button* gold = nullptr;
    platform::Button* buyRandom = nullptr;
    platform::Text* costView = nullptr;
    platform::Widget* root = nullptr;
    std::vector<MedalView*> medalViews;
    economy::Cost cost;
    core::SavableInt bronzeBought{"bronzeBought", 0};
    core::SavableInt silverBought{"silverBought", 0};
    core::SavableInt goldBought{"goldBought", 0};

    void ReadFields(platform::FieldReader& reader);
    void Create() override;

    // Shows the tier: its price and one row per medal.
    void InitViews(MedalsData::MedalList& medals, balance::MedalType medalType, core::SavableInt& boughtCounter);
    economy::Cost GetCost(balance::MedalType medalType);
    // Pays the tier's price and raises one of its medals at random; nothing
    // without the ingots. Whether it bought.
    bool BuyRandom(MedalsData::MedalList& medals, balance::MedalType medalType);
    void Open() override;
    void RefreshView() override;
    void CleanViews();

    balance::MedalType ShownTier() const { return shown_; }
    core::SavableInt& Bought(balance::MedalType tier);
    bool Ready() const { return ready_; }

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void ShowTier(balance::MedalType tier);
    void ShowCost();

    std::unique_ptr<core::Pool<MedalView>> pool_;
    hero::Player* player_ = nullptr;
    balance::MedalType shown_ = balance::MedalType::Bronze;
    bool ready_ = false;
    platform::Subscription summary_;
};

}  // namespace zorvic::progression
