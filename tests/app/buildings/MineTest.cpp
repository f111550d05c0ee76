// Mines through the whole game: production on the wall clock up to the
// capacity, never for time spent unbuilt or full, the catch-up of the time
// the game was closed with its "while you were away" report, the full-mine
// marker that empties the mine with icons flying to the wallet, and the mine
// window with its two upgrade rows.
#include <gtest/gtest.h>

#include "BuildingWorld.h"
#include "buildings/Mine.h"
#include "buildings/MineWindow.h"
#include "buildings/UpgradableStatModifierView.h"
#include "buildings/WhileAwayWindow.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Text.h"
#include "ui/FlyingResourceViews.h"
#include "ui/WorldMarker.h"

namespace zorvic::buildings {
namespace {

using economy::ResourceType;
using platform::Service;
using platform::Vector3;
using stats::StatType;

const Vector3 kMine{6, 0, 0};
const Vector3 kAtMine{8, 0, 0};
const Vector3 kAwayFromMine{-6, 0, 0};

class MineTest : public testing::BuildingWorld {
protected:
    MineTest() {
        WriteWorld({testing::BuildingEntry("WoodMine", "Wood Mine", kMine, {{"handCost", {{"Wood", 10}}}})});
    }

    Mine& TheMine() { return Building<Mine>("Wood Mine"); }
    void Build() {
        Give(ResourceType::Wood, 10);
        ASSERT_TRUE(TheMine().TryUpgrade());
    }
    // Buys income levels with gold the test hands over.
    void RaiseIncome(int levels) {
        for (int i = 0; i < levels; ++i) {
            auto& upgrade = TheMine().UpgradeOf(StatType::MineIncome);
            Give(ResourceType::Gold, upgrade.cost[ResourceType::Gold]);
            upgrade.TryUpgrade(Wallet());
        }
    }
    float Stock() { return TheMine().minedResources.Value(); }
    // The wall clock jumps (the game in the background); the next frame sees it.
    void Later(double seconds) {
        clock.Advance(seconds);
        Frame();
    }
};

TEST_F(MineTest, ProducesItsIncomeOverRealTimeUpToItsCapacity) {
    ASSERT_TRUE(Boot());
    Build();
    Mine& mine = TheMine();
    EXPECT_FLOAT_EQ(mine.Income(), 16);  // level 0: 6 x 0 + 16 a hour
    EXPECT_FLOAT_EQ(mine.Capacity(), 48);
    EXPECT_EQ(mine.income->suffix, "/hour");
    Later(1800);
    EXPECT_NEAR(Stock(), 8, 0.01);
    EXPECT_FALSE(mine.isFull);
    EXPECT_EQ(mine.minedAmountView->GetText(), "<sprite=\"Wood\" index=0> 8/48");
    Later(3 * 3600);
    EXPECT_FLOAT_EQ(Stock(), 48);
    EXPECT_TRUE(mine.isFull);
    EXPECT_TRUE(mine.HasMarker());
    EXPECT_TRUE(mine.worldMarker->IsShown());
}

TEST_F(MineTest, AMineBuiltNowGetsNothingForTheTimeBeforeIt) {
    ASSERT_TRUE(Boot());
    Later(5 * 3600);
    EXPECT_FLOAT_EQ(Stock(), 0);
    Build();
    Frame();
    EXPECT_LT(Stock(), 0.01f);
    Later(3600);
    EXPECT_NEAR(Stock(), 16, 0.01);
}

TEST_F(MineTest, TheTimeAFullMineStoodFullIsNotCredited) {
    ASSERT_TRUE(Boot());
    Build();
    Later(3 * 3600 + 60);
    ASSERT_TRUE(TheMine().isFull);
    Later(2 * 3600);  // two hours full
    EXPECT_FLOAT_EQ(Stock(), 48);
    // Emptied from its window: into the wallet, without the flying icons.
    PutHero(kAtMine);
    Frame();
    ASSERT_TRUE(IsOpen(ui::WindowType::Mine));
    auto& window = Service<MineWindow>::Get();
    EXPECT_EQ(window.amount->GetText(), "48/48");
    ASSERT_TRUE(window.collect->Click());
    EXPECT_FLOAT_EQ(Wallet()[ResourceType::Wood], 48);
    EXPECT_FLOAT_EQ(Stock(), 0);
    EXPECT_FALSE(TheMine().HasMarker());
    EXPECT_EQ(Service<ui::FlyingResourceViews>::Get().Flying(), 0);
    Later(3600);
    EXPECT_NEAR(Stock(), 16, 0.01);
}

TEST_F(MineTest, RaisingTheCapacityOfAFullMineTakesTheMarkerAwayAndProductionGoesOn) {
    ASSERT_TRUE(Boot());
    Build();
    Later(4 * 3600);
    ASSERT_TRUE(TheMine().isFull);
    auto& capacity = TheMine().UpgradeOf(StatType::MineCapacity);
    Give(ResourceType::Gold, capacity.cost[ResourceType::Gold]);
    capacity.TryUpgrade(Wallet());
    EXPECT_GT(TheMine().Capacity(), 48);
    EXPECT_FALSE(TheMine().isFull);
    EXPECT_FALSE(TheMine().HasMarker());
    EXPECT_FALSE(TheMine().worldMarker->IsShown());
    Later(900);
    EXPECT_NEAR(Stock(), 48 + 4, 0.01);
}

TEST_F(MineTest, TappingTheFullMinesMarkerEmptiesItAndFliesTheIconsToTheWallet) {
    ASSERT_TRUE(Boot());
    Build();
    Later(4 * 3600);
    ASSERT_TRUE(TheMine().worldMarker->IsShown());
    EXPECT_TRUE(TheMine().worldMarker->Tap());
    EXPECT_FLOAT_EQ(Wallet()[ResourceType::Wood], 48);
    EXPECT_FLOAT_EQ(Stock(), 0);
    auto& flying = Service<ui::FlyingResourceViews>::Get();
    EXPECT_EQ(flying.Flying(), flying.amount);
    Frames(90);
    EXPECT_EQ(flying.Flying(), 0);
    EXPECT_FALSE(TheMine().worldMarker->IsShown());
}

// The window's collect button empties the mine too, but only the marker's tap
// flies the icons: the player is looking at the window, not the world.
TEST_F(MineTest, CollectingFromTheWindowFliesNothing) {
    ASSERT_TRUE(Boot());
    Build();
    Later(4 * 3600);
    ASSERT_TRUE(TheMine().isFull);
    PutHero(kAtMine);
    Frame();
    ASSERT_TRUE(IsOpen(ui::WindowType::Mine));
    auto& window = Service<MineWindow>::Get();
    ASSERT_EQ(window.data, &TheMine());
    ASSERT_TRUE(window.collect->Click());
    EXPECT_FLOAT_EQ(Wallet()[ResourceType::Wood], 48);
    EXPECT_FLOAT_EQ(Stock(), 0);
    EXPECT_FALSE(TheMine().isFull);
    EXPECT_EQ(Service<ui::FlyingResourceViews>::Get().Flying(), 0);
    EXPECT_FALSE(TheMine().worldMarker->IsShown());
    // Emptied, it fills again from the next second.
    Later(3600);
    EXPECT_NEAR(Stock(), 16, 0.01);
}

TEST_F(MineTest, ItsWindowListsIncomeAndCapacityAndUpgradesThemWithGold) {
    ASSERT_TRUE(Boot());
    Build();
    PutHero(kAtMine);
    Frame();
    ASSERT_TRUE(IsOpen(ui::WindowType::Mine));
    auto& window = Service<MineWindow>::Get();
    ASSERT_EQ(window.views.size(), 2u);
    UpgradableStatModifierView& income = *window.views[0];
    EXPECT_EQ(income.data, &TheMine().UpgradeOf(StatType::MineIncome));
    EXPECT_EQ(income.level->GetText(), "Level 0/200");
    EXPECT_EQ(income.description->GetText(),
              "Resources the mine produces over time. 16 /hour > <color=green>22 /hour</color>");
    EXPECT_FALSE(income.upgradeButton->interactable);
    Give(ResourceType::Gold, 42);
    Frame();
    EXPECT_TRUE(income.upgradeButton->interactable);
    ASSERT_TRUE(income.PressUpgrade());
    EXPECT_FLOAT_EQ(TheMine().Income(), 22);
    EXPECT_FLOAT_EQ(Wallet()[ResourceType::Gold], 0);
    EXPECT_EQ(income.level->GetText(), "Level 1/200");
    PutHero(kAwayFromMine);
    Frame();
    EXPECT_FALSE(IsOpen(ui::WindowType::Mine));
}

// A closed game: the first frame after the start credits the whole time
// closed, and the window says so.
class MineAwayTest : public MineTest, public ::testing::WithParamInterface<int> {};

TEST_P(MineAwayTest, TheFirstFrameAfterAStartCreditsTheTimeClosedAndSaysSo) {
    const int level = GetParam();
    ASSERT_TRUE(Boot(true));
    Build();
    RaiseIncome(level);
    const float income = TheMine().Income();
    Frame();
    const float before = Stock();
    Shutdown();
    clock.Advance(1800);
    ASSERT_TRUE(Boot(true));
    // Within the second or two the world takes to come up.
    EXPECT_NEAR(Stock(), before + income / 2, income / 3600 * 2);
    Frame();
    auto& away = Service<WhileAwayWindow>::Get();
    EXPECT_TRUE(away.WasShown());
    EXPECT_TRUE(away.canvasGroup->interactable);
    EXPECT_GE(away.AwaySeconds(), 1800);
    EXPECT_EQ(away.away->GetText(), "You were away for 30 min");
    ASSERT_EQ(away.Gains().size(), 1u);
    EXPECT_NEAR(away.Gains()[0].amount, income / 2, income / 3600 * 2);
    EXPECT_NE(away.gains->GetText().find("Wood Mine"), std::string::npos);
    ASSERT_TRUE(away.button->Click());
    EXPECT_FALSE(away.canvasGroup->interactable);
}

// 16, 40 and 58 a hour: 8, 20 and 29 more after half an hour.
INSTANTIATE_TEST_SUITE_P(IncomeLevels, MineAwayTest, ::testing::Values(0, 4, 7));

TEST_F(MineTest, AShortBreakOrAFullMineShowsNoReport) {
    ASSERT_TRUE(Boot(true));
    Build();
    Shutdown();
    clock.Advance(30);
    ASSERT_TRUE(Boot(true));
    Frames(2);
    EXPECT_FALSE(Service<WhileAwayWindow>::Get().WasShown());
    Later(10 * 3600);
    ASSERT_TRUE(TheMine().isFull);
    Shutdown();
    clock.Advance(3600);
    ASSERT_TRUE(Boot(true));
    Frames(2);
    auto& away = Service<WhileAwayWindow>::Get();
    EXPECT_FALSE(away.WasShown());
    ASSERT_EQ(away.Gains().size(), 1u);
    EXPECT_TRUE(away.Gains()[0].full);
}

TEST(WhileAwayText, SaysTheTimeAwayInTheLargestUnits) {
    EXPECT_EQ(WhileAwayWindow::AwayText(45), "45 s");
    EXPECT_EQ(WhileAwayWindow::AwayText(1800), "30 min");
    EXPECT_EQ(WhileAwayWindow::AwayText(3600), "1 h");
    EXPECT_EQ(WhileAwayWindow::AwayText(2 * 3600 + 5 * 60 + 9), "2 h 5 min");
    EXPECT_EQ(WhileAwayWindow::AwayText(3 * 86400 + 4 * 3600 + 100), "3 d 4 h");
}

}  // namespace
}  // namespace zorvic::buildings
