/*
 * Checks the experience needed per player level, the duplicates needed per skill level, and the
 * values and wood prices of training. Most expectations are tables of stat, level and result,
 * chosen around the levels where a formula changes. Other tests cover the ends of the int range,
 * prices that must be whole numbers, and stats that have no rule. The functions under test are
 * static and take plain arguments, so nothing carries over between tests.
 */
#include "balance/TrainingBase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "balance/BalanceTestSupport.h"
#include "balance/Player.h"
#include "balance/Skills.h"

namespace zorvic::balance {
namespace {

using economy::ResourceType;
using stats::StatType;
using enum StatType;

struct ExpCase {
    int level;
    float exp;
};

TEST(Player, ExperienceTableThenTwentyPercentMorePerLevel) {
    const ExpCase cases[] = {{1, 50},  {2, 80},  {3, 120}, {4, 200},   {5, 300},  {6, 400},
                             {7, 500}, {8, 700}, {9, 900}, {10, 1200}, {11, 1440}};
    for (const auto& c : cases) EXPECT_EQ(Player::GetExp(c.level), c.exp) << c.level;
    EXPECT_FLOAT_EQ(Player::GetExp(12), 1728.0f);
    // Below level 1 the table does not apply and the growth formula runs backwards from level 10.
    // Level 0 therefore needs about 193.8, more than the 50 of level 1.
    EXPECT_NEAR(Player::GetExp(0), 1200.0 / 6.1917364, 0.001);  // 1200 / 1.2^10
    EXPECT_LT(Player::GetExp(-3), 1200.0f);
}

TEST(Skills, DuplicatesNeededGrowByFivePerLevel) {
    // The count is 5 * (level + 1), so level 7 needs 5 * 8 = 40.
    EXPECT_EQ(Skills::GetRequiredOnLevelUp(0), 5);
    EXPECT_EQ(Skills::GetRequiredOnLevelUp(1), 10);
    EXPECT_EQ(Skills::GetRequiredOnLevelUp(7), 40);
}

// Levels come from saves: the ends of the int range must not wrap the sums.
TEST(Formulas, LevelsAtTheEndsOfTheIntRangeDoNotWrap) {
    constexpr int kMax = std::numeric_limits<int>::max();
    // At the lowest int the growth factor shrinks until the float becomes 0. Had the subtraction
    // of 10 wrapped round to a large positive number, the result would have been huge instead.
    EXPECT_EQ(Player::GetExp(std::numeric_limits<int>::min()), 0.0f);
    EXPECT_EQ(Skills::GetRequiredOnLevelUp(kMax), kMax) << "more than can be counted stays at the top";
    for (const StatType stat : {Attack, Speed, AttackSpeed}) {
        const float wood = TrainingBase::GetCost(kMax, stat)[ResourceType::Wood];
        // A wrapped int sum would turn negative, so a positive price is enough to show that the
        // level was widened first.
        EXPECT_GT(wood, 0.0f) << StatTypeIdentifier(stat);
    }
}

struct TrainingValueCase {
    StatType stat;
    int level;
    float value;
};

class TrainingValue : public ::testing::TestWithParam<TrainingValueCase> {};

TEST_P(TrainingValue, FollowsTheTable) {
    const auto& c = GetParam();
    EXPECT_FLOAT_EQ(TrainingBase::GetValue(c.stat, c.level), c.value);
}

// Several stats rise more slowly after a certain level. Speed gains 5 per level up to 50 at level
// 10, then 1 per level, so level 12 gives 52. Regen is 1.25 + 0.25 * level from level 1, so level
// 5 gives 2.5. The mine stats return 0 here instead of raising an error.
INSTANTIATE_TEST_SUITE_P(
    Cases, TrainingValue,
    ::testing::Values(TrainingValueCase{Attack, 0, 0}, TrainingValueCase{Attack, 1, 1}, TrainingValueCase{Attack, 25, 25},
                      TrainingValueCase{Health, 0, 0}, TrainingValueCase{Health, 3, 30}, TrainingValueCase{Speed, 1, 5},
                      TrainingValueCase{Speed, 10, 50}, TrainingValueCase{Speed, 12, 52}, TrainingValueCase{Regen, 0, 0.25f},
                      TrainingValueCase{Regen, 1, 1.5f}, TrainingValueCase{Regen, 2, 1.75f}, TrainingValueCase{Regen, 5, 2.5f},
                      TrainingValueCase{Crit, 0, 0}, TrainingValueCase{Crit, 1, 5}, TrainingValueCase{Crit, 3, 6},
                      TrainingValueCase{AttackSpeed, 10, 40}, TrainingValueCase{AttackSpeed, 11, 42},
                      TrainingValueCase{CritMult, 4, 8}, TrainingValueCase{Splash, 0, 0}, TrainingValueCase{Splash, 1, 10},
                      TrainingValueCase{Splash, 4, 13}, TrainingValueCase{Defense, 1, 2}, TrainingValueCase{Defense, 2, 4},
                      TrainingValueCase{Defense, 3, 4.4f}, TrainingValueCase{LifeSteal, 1, 5}, TrainingValueCase{LifeSteal, 2, 10},
                      TrainingValueCase{LifeSteal, 5, 13}, TrainingValueCase{MineIncome, 5, 0},
                      TrainingValueCase{MineCapacity, 5, 0}));

TEST(TrainingBase, RegenAtLevelZeroIsAQuarterNotZero) {
    EXPECT_EQ(TrainingBase::GetValue(Regen, 0), 0.25f);
}

struct CostCase {
    StatType stat;
    int level;
    float wood;
};

class TrainingCost : public ::testing::TestWithParam<CostCase> {};

TEST_P(TrainingCost, IsAWoodPrice) {
    const auto& c = GetParam();
    const auto cost = TrainingBase::GetCost(c.level, c.stat);
    ASSERT_EQ(cost.GetResources().size(), 1u);
    EXPECT_EQ(cost.GetResources()[0].first, ResourceType::Wood);
    EXPECT_EQ(cost[ResourceType::Wood], c.wood);
}

// Crit, CritMult, Regen, Splash, Defense and LifeSteal cost a base price times the special stat
// factor. Crit's base is 3000, so level 9 costs 3000 * 1.9 = 5700 and level 10 costs 3000 * 110 =
// 330000. Attack at levels 0 and 10 follows 5 * level + 15. The LifeSteal figure is written as a
// float product because its exact value does not fit in a float.
INSTANTIATE_TEST_SUITE_P(Cases, TrainingCost,
                         ::testing::Values(CostCase{Crit, 9, 5700}, CostCase{Crit, 10, 330000},
                                           CostCase{Attack, 51, 2100}, CostCase{Attack, 0, 15},
                                           CostCase{Attack, 10, 65}, CostCase{Health, 11, 100},
                                           CostCase{Speed, 11, 690}, CostCase{AttackSpeed, 11, 1020},
                                           CostCase{Regen, 0, 300}, CostCase{CritMult, 30, 30090000},
                                           CostCase{Splash, 20, 510000}, CostCase{Defense, 50, 5e9f},
                                           CostCase{LifeSteal, 45, 25000.0f * 100045.0f}));

TEST(TrainingBase, EveryPriceUpToLevelFiftyIsWholeWoodSoTheShownPriceCanBePaid) {
    // In floats, Crit level 2 came to 3600.0002: 3600 wood showed red as "3.6K/3.6K".
    for (const StatType stat : {Regen, Crit, CritMult, Splash, Defense, LifeSteal, Attack, Speed, AttackSpeed}) {
        for (int level = 0; level <= 50; ++level) {
            const float wood = TrainingBase::GetCost(level, stat)[ResourceType::Wood];
            // The comparison is exact on purpose, since a tiny fraction is the failure sought.
            // Floats of 2^23 and above are whole anyway, so the test matters for the smaller
            // prices.
            EXPECT_EQ(wood, std::round(wood)) << stats::StatTypeIdentifier(stat) << " " << level;
        }
    }
    EXPECT_EQ(TrainingBase::GetCost(2, Crit)[ResourceType::Wood], 3600.0f);
}

TEST(TrainingBase, SpecialStatFactorJumpsEveryTenLevels) {
    // Below level 10 the factor is 1 + level / 10. After that it is level plus 100, 1000, 10000 or
    // 100000 for each further ten levels, so level 39 gives 10039. From level 50 it stays at
    // 200000.
    const std::pair<int, float> cases[] = {{0, 1},       {5, 1.5f},   {10, 110},    {19, 119},
                                           {20, 1020},   {39, 10039}, {40, 100040}, {49, 100049},
                                           {50, 200000}, {80, 200000}};
    for (const auto& [level, factor] : cases) {
        EXPECT_FLOAT_EQ(TrainingBase::GetCoefCostSpecialStats(level), factor) << level;
    }
}

TEST(TrainingBase, KindsWithoutARuleNameTheArgument) {
    using testing::ExpectOutOfRange;
    for (const StatType stat : {Evasion, Bash, WoodDamage, WoodDrop, static_cast<StatType>(40)}) {
        ExpectOutOfRange([stat] { TrainingBase::GetValue(stat, 1); }, "statType");
    }
    // MineIncome and MineCapacity have a training value of 0 but no price, so they raise an error
    // here and not in the loop above.
    for (const StatType stat : {MineIncome, MineCapacity, Evasion, LifeSteelChance}) {
        ExpectOutOfRange([stat] { TrainingBase::GetCost(1, stat); }, "statType");
    }
}

}  // namespace
}  // namespace zorvic::balance
