// The training base: its ten upgrades sit on the hero from the first frame,
// built or not; the training window lists them as rows, and a row buys the
// next level with wood the moment the wallet can pay for it.
#include <gtest/gtest.h>

#include "BuildingWorld.h"
#include "balance/TrainingBase.h"
#include "buildings/BaseWindow.h"
#include "buildings/TrainingBase.h"
#include "buildings/UpgradableStatModifierView.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace zorvic::buildings {
namespace {

using economy::ResourceType;
using platform::Service;
using platform::Vector3;
using stats::StatType;

const Vector3 kTrainingBase{6, 0, 0};

class TrainingBaseTest : public testing::BuildingWorld {
protected:
    TrainingBaseTest() { WriteWorld({testing::BuildingEntry("TrainingBase", "Training Base", kTrainingBase)}); }

    TrainingBase& Base() { return Building<TrainingBase>("Training Base"); }
    BaseWindow& Window() { return Service<BaseWindow>::Get(); }
    UpgradableStatModifierView& Row(StatType type) {
        for (UpgradableStatModifierView* view : Window().views) {
            if (view->data->statType == type) return *view;
        }
        throw std::runtime_error("no row");
    }
};

TEST_F(TrainingBaseTest, AFreshHeroCarriesTheLevelZeroBonusesBeforeTheBaseIsBuilt) {
    ASSERT_TRUE(Boot());
    ASSERT_FALSE(Base().IsBuilt());
    ASSERT_EQ(Base().statModifiers.size(), 10u);
    const std::vector<StatType> order = {
        StatType::Attack, StatType::Health, StatType::Speed,    StatType::AttackSpeed, StatType::Regen,
        StatType::Splash, StatType::Crit,   StatType::CritMult, StatType::LifeSteal,   StatType::Defense};
    for (std::size_t i = 0; i < order.size(); ++i) {
        auto& modifier = *Base().statModifiers[i];
        EXPECT_EQ(modifier.statType, order[i]);
        EXPECT_EQ(modifier.name, stats::StatTypeName(order[i]));
        EXPECT_EQ(modifier.level.Value(), 0);
        EXPECT_FLOAT_EQ(modifier.value, balance::TrainingBase::GetValue(order[i], 0));
    }
    EXPECT_FLOAT_EQ(Hero().Stat(StatType::Regen), 0.25f);
    EXPECT_FLOAT_EQ(Hero().Stat(StatType::Attack), 10);
    // The window has its rows from the start, in the base's order.
    ASSERT_EQ(Window().views.size(), 10u);
    EXPECT_EQ(Window().views[4]->data->statType, StatType::Regen);
    EXPECT_EQ(Window().name->GetText(), "Training Base");
}

TEST_F(TrainingBaseTest, ARowBuysTheNextLevelWithWoodAndTheHeroGetsItAtOnce) {
    ASSERT_TRUE(Boot(true));
    Give(ResourceType::Wood, 60);
    ASSERT_TRUE(Base().TryUpgrade());
    PutHero(kTrainingBase + Vector3(2.2f, 0, 0));
    Frame();
    ASSERT_TRUE(IsOpen(ui::WindowType::Base));
    UpgradableStatModifierView& attack = Row(StatType::Attack);
    EXPECT_EQ(attack.name->GetText(), "Attack");
    EXPECT_EQ(attack.level->GetText(), "Level 0");
    EXPECT_EQ(attack.buttonText->GetText(), "UPGRADE");
    EXPECT_EQ(attack.description->GetText(), "Damage of each of your hits. 10  > <color=green>11 </color>");
    EXPECT_EQ(attack.costView->GetText(), "<sprite=\"Wood\" index=0> <color=#FF4444>15</color> ");
    EXPECT_FALSE(attack.upgradeButton->interactable);
    EXPECT_EQ(attack.icon->sprite, "StatAttack");

    // The wallet reaches the price: the button can be used without reopening anything.
    const float price = balance::TrainingBase::GetCost(0, StatType::Attack)[ResourceType::Wood];
    Give(ResourceType::Wood, price);
    Frame();
    EXPECT_TRUE(attack.upgradeButton->interactable);
    EXPECT_EQ(attack.costView->GetText(), "<sprite=\"Wood\" index=0> <color=white>15</color> ");
    ASSERT_TRUE(attack.PressUpgrade());
    EXPECT_FLOAT_EQ(Wallet()[ResourceType::Wood], 0);
    EXPECT_FLOAT_EQ(Hero().Stat(StatType::Attack), 10 + balance::TrainingBase::GetValue(StatType::Attack, 1));
    EXPECT_EQ(attack.level->GetText(), "Level 1");
    EXPECT_EQ(game->Store().GetInt("Attack", -1), 1);
    EXPECT_FALSE(attack.upgradeButton->interactable);

    // The level lasts: the next run starts with it.
    Shutdown();
    ASSERT_TRUE(Boot(true));
    EXPECT_FLOAT_EQ(Hero().Stat(StatType::Attack), 11);
    EXPECT_EQ(Row(StatType::Attack).level->GetText(), "Level 1");
}

TEST_F(TrainingBaseTest, ARowFollowsTheWalletDownAndUpAndAcrossAClosedWindow) {
    ASSERT_TRUE(Boot(true));
    Give(ResourceType::Wood, 60);
    ASSERT_TRUE(Base().TryUpgrade());
    const float price = balance::TrainingBase::GetCost(0, StatType::Attack)[ResourceType::Wood];
    Wallet().GetResource(ResourceType::Wood).SetValue(price);
    PutHero(kTrainingBase + Vector3(2.2f, 0, 0));
    Frame();
    ASSERT_TRUE(IsOpen(ui::WindowType::Base));
    UpgradableStatModifierView& attack = Row(StatType::Attack);
    EXPECT_TRUE(attack.upgradeButton->interactable);

    // Wood spent elsewhere while the window is up: the row can no longer pay.
    Give(ResourceType::Wood, -1);
    Frame();
    EXPECT_FALSE(attack.upgradeButton->interactable);
    EXPECT_EQ(attack.costView->GetText(), "<sprite=\"Wood\" index=0> <color=#FF4444>15</color> ");
    // A kind the price does not ask for changes nothing.
    Give(ResourceType::Stone, 1000);
    Frame();
    EXPECT_FALSE(attack.upgradeButton->interactable);

    // Paid for while the window is shut: usable when it opens again.
    PutHero(kTrainingBase + Vector3(30, 0, 0));
    Frame();
    ASSERT_FALSE(IsOpen(ui::WindowType::Base));
    Give(ResourceType::Wood, 1);
    PutHero(kTrainingBase + Vector3(2.2f, 0, 0));
    Frame();
    ASSERT_TRUE(IsOpen(ui::WindowType::Base));
    EXPECT_TRUE(Row(StatType::Attack).upgradeButton->interactable);
    EXPECT_EQ(Row(StatType::Attack).costView->GetText(), "<sprite=\"Wood\" index=0> <color=white>15</color> ");
}

TEST_F(TrainingBaseTest, ALevelHasNoCapInItsLabel) {
    // Seven levels bought in an earlier run.
    ASSERT_TRUE(Boot(true));
    game->Store().SetInt("Crit", 7);
    Shutdown();
    ASSERT_TRUE(Boot(true));
    EXPECT_EQ(Row(StatType::Crit).level->GetText(), "Level 7");
    EXPECT_EQ(Base().Modifier(StatType::Crit)->GetLevelInfo(), "7");
    EXPECT_FLOAT_EQ(Hero().Stat(StatType::Crit), balance::TrainingBase::GetValue(StatType::Crit, 7));
}

TEST_F(TrainingBaseTest, TheCheapestRowIsTheOneAPlayerOnABudgetBuys) {
    ASSERT_TRUE(Boot());
    // Attack and Health both cost 15 at level 0; the first wins.
    EXPECT_EQ(Base().Cheapest()->statType, StatType::Attack);
    Give(ResourceType::Wood, 15);
    Base().Modifier(StatType::Attack)->TryUpgrade(Wallet());
    EXPECT_EQ(Base().Cheapest()->statType, StatType::Health);
}

}  // namespace
}  // namespace zorvic::buildings
