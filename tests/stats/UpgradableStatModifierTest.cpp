/*
 * Follows a modifier whose level is saved and bought with resources. The modifier's name is also
 * the key of its saved level, and UpdateValue turns that level into the current value and the
 * price of the next one. TryUpgrade checks level cap and wallet, takes the price, raises the level
 * and refreshes both, which also reaches a Stat holding the modifier. Tests therefore set the
 * store first and call UpdateValue before looking at value or cost.
 */
#include "stats/UpgradableStatModifier.h"

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "economy/ResourcesData.h"
#include "stats/Stat.h"

namespace zorvic::stats {
namespace {

using economy::Cost;
using economy::ResourceType;

class UpgradableTest : public testing::GameTest {
protected:
    // The price of leaving a level: 10 wood at level 0, 20 at level 1, 40 at level 3.
    static UpgradableStatModifier::CostFunction Price() {
        return [](int level) { return Cost{{ResourceType::Wood, 10.0f * (level + 1)}}; };
    }
    UpgradableStatModifier mod{"Attack", StatType::Attack, [](int level) { return 2.0f * level; }, Price(),
                               StatModType::Flat};
    economy::ResourcesData wallet;
};

TEST_F(UpgradableTest, ComputesNothingUntilUpdateValue) {
    // Written after the fixture built the modifier, and still picked up: the saved level is not
    // fixed at construction.
    store.SetInt("Attack", 3);
    EXPECT_EQ(mod.value, 0);
    EXPECT_TRUE(mod.cost.IsEmpty());
    int upgrades = 0;
    mod.OnUpgrade.Add([&] { ++upgrades; });
    mod.UpdateValue();
    // Level 3 gives 2 * 3 = 6, and the price of level 4 is 10 * (3 + 1) = 40.
    EXPECT_EQ(mod.value, 6);
    EXPECT_EQ(mod.cost, (Cost{{ResourceType::Wood, 40}}));
    EXPECT_EQ(upgrades, 1);
}

TEST_F(UpgradableTest, UpgradePaysRaisesTheSavedLevelAndTheHoldingStat) {
    Stat attack("Attack", StatType::Attack, 10);
    mod.UpdateValue();
    attack.AddModifier(mod);
    // 25 wood covers the first price of 10 but not the next one of 20, since 15 are left.
    wallet.GetResource(ResourceType::Wood).SetValue(25);

    ASSERT_TRUE(mod.CanUpgrade(wallet));
    mod.TryUpgrade(wallet);
    EXPECT_EQ(wallet[ResourceType::Wood], 15);
    // The default of -1 cannot be a bought level, so a 1 here was really saved.
    EXPECT_EQ(store.GetInt("Attack", -1), 1);
    // Base 10 plus 2 * 1 from the new level; the stat was not refreshed by hand.
    EXPECT_EQ(attack.Value(), 12);
    EXPECT_EQ(mod.cost[ResourceType::Wood], 20);

    EXPECT_FALSE(mod.CanUpgrade(wallet));
    mod.TryUpgrade(wallet);  // 15 wood for a price of 20: nothing happens
    EXPECT_EQ(wallet[ResourceType::Wood], 15);
    EXPECT_EQ(mod.level.Value(), 1);
}

TEST_F(UpgradableTest, AtMaxLevelNothingIsCharged) {
    mod.maxLevel = 2;
    store.SetInt("Attack", 2);
    mod.UpdateValue();
    // More than enough wood, so only the cap can be what refuses the upgrade.
    wallet.GetResource(ResourceType::Wood).SetValue(1000);
    EXPECT_TRUE(mod.IsMaxLevel());
    EXPECT_FALSE(mod.CanUpgrade(wallet));
    mod.TryUpgrade(wallet);
    EXPECT_EQ(wallet[ResourceType::Wood], 1000);
    EXPECT_EQ(mod.level.Value(), 2);

    mod.maxLevel = 1;  // a cap lowered below a saved level still stops upgrades
    EXPECT_TRUE(mod.IsMaxLevel());
    EXPECT_FALSE(mod.CanUpgrade(wallet));
}

TEST_F(UpgradableTest, LevelInfoShowsTheCapOnlyWhenThereIsOne) {
    store.SetInt("Attack", 7);
    // No UpdateValue is needed here, as the text reads the level itself.
    EXPECT_EQ(mod.GetLevelInfo(), "7");
    mod.maxLevel = 10;
    EXPECT_EQ(mod.GetLevelInfo(), "7/10");
}

TEST_F(UpgradableTest, ConstructorsBindTheLevelToTheNameWithTheirDefault) {
    int owner = 0;
    // The last argument is the starting level, used because nothing is saved under this name.
    UpgradableStatModifier withDefault(
        "MineIncomeWoodMine", StatType::MineIncome, [](int level) { return 1.0f * level; }, Price(),
        StatModType::Flat, 4);
    EXPECT_EQ(withDefault.level.name, "MineIncomeWoodMine");
    EXPECT_EQ(withDefault.level.Value(), 4);
    EXPECT_EQ(withDefault.maxLevel, UpgradableStatModifier::kNoMaxLevel);

    UpgradableStatModifier sourced(
        "Crit", StatType::Crit, [](int) { return 1.0f; }, Price(), StatModType::PercentAdd, "%", &owner);
    // No order was given, so it follows from PercentAdd.
    EXPECT_EQ(sourced.order, 1);
    EXPECT_EQ(sourced.suffix, "%");
    EXPECT_EQ(sourced.source, &owner);
    EXPECT_EQ(sourced.level.Value(), 0);

    // The 5 before the suffix is the order, not a starting level.
    UpgradableStatModifier ordered(
        "Regen", StatType::Regen, [](int) { return 1.0f; }, Price(), StatModType::Flat, 5, "", nullptr);
    EXPECT_EQ(ordered.order, 5);
}

}  // namespace
}  // namespace zorvic::stats
