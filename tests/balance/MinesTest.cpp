/*
 * Checks mine income, mine capacity and upgrade prices, then medal bonuses and medal prices,
 * against worked figures. Wood and stone mines follow whole-number formulas that are tried out to
 * the ends of the int range, while the ingot mines and other resources use scaled curves that stop
 * at level 202. Arguments without a rule must raise an out-of-range error that names the argument.
 * The tests call static functions with fixed inputs and share no state, so they can run in any
 * order.
 */
#include "balance/Mines.h"

#include <gtest/gtest.h>

#include <limits>

#include "balance/BalanceTestSupport.h"
#include "balance/Medals.h"

namespace zorvic::balance {
namespace {

using economy::Cost;
using economy::ResourceType;
using stats::StatType;

TEST(Mines, OrdinaryMinesGrowLinearlyAndPayInGold) {
    struct Case {
        int level;
        float income, capacity, gold;
    };
    // Income is 6 * level + 16. Capacity is a factor times income, and gold is the same factor
    // times 4 * level + 14. At level 10 the factor is 23, so income is 76, capacity 23 * 76 = 1748
    // and gold 23 * 54 = 1242. The factor is 3 at level 0 and 1440 at level 200. These products
    // stay below 2^24, so a float holds them exactly and EXPECT_EQ can be used.
    const Case cases[] = {{0, 16, 48, 42}, {10, 76, 1748, 1242}, {200, 1216, 1440.0f * 1216, 1440.0f * 814}};
    for (const ResourceType r : {ResourceType::Wood, ResourceType::Stone}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.level);
            EXPECT_EQ(Mines::GetValue(r, StatType::MineIncome, c.level, 0), c.income);
            EXPECT_EQ(Mines::GetValue(r, StatType::MineCapacity, c.level, 3), c.capacity)
                << "the tier is ignored";
            const Cost gold{{ResourceType::Gold, c.gold}};
            // Income and capacity upgrades cost the same gold here, unlike the ingot mines, where
            // capacity costs half as much.
            EXPECT_EQ(Mines::GetCost(r, StatType::MineIncome, c.level, 0), gold);
            EXPECT_EQ(Mines::GetCost(r, StatType::MineCapacity, c.level, 0), gold);
        }
    }
}

TEST(Mines, OrdinaryWholeNumberPartsHoldAtTheEndsOfTheIntRange) {
    constexpr int kMax = std::numeric_limits<int>::max();
    // Six times the largest int does not fit in an int, so the expected value is worked out in
    // double, which holds these sums exactly, and is rounded to float once at the end.
    const double big = kMax;
    EXPECT_FLOAT_EQ(Mines::GetValue(ResourceType::Wood, StatType::MineIncome, kMax, 0),
                    static_cast<float>(6 * big + 16));
    EXPECT_FLOAT_EQ(Mines::GetCost(ResourceType::Stone, StatType::MineIncome, kMax, 0)[ResourceType::Gold],
                    static_cast<float>(1440 * (4 * big + 14)));
    EXPECT_FLOAT_EQ(
        Mines::GetValue(ResourceType::Wood, StatType::MineIncome, std::numeric_limits<int>::min(), 0),
        static_cast<float>(6 * -(big + 1) + 16));
}

// One row of the curve table. The capacity price is half the income price at the same level, as in
// silver level 0: 68.13887 and 34.069435. Level 202 gives the wanted income itself: 10000 for
// bronze, 2000 for silver, 400 for gold and 1 for any other resource.
struct SpecialCase {
    ResourceType resource;
    int level;
    float income, capacity;
    ResourceType priceResource;
    float incomePrice, capacityPrice;
};

class SpecialMine : public ::testing::TestWithParam<SpecialCase> {};

// Reference figures from an independent single-precision model of the curves.
TEST_P(SpecialMine, CurvesScaledToTheWantedSums) {
    const auto& c = GetParam();
    EXPECT_FLOAT_EQ(Mines::GetValue(c.resource, StatType::MineIncome, c.level, 0), c.income);
    EXPECT_FLOAT_EQ(Mines::GetValue(c.resource, StatType::MineCapacity, c.level, 0), c.capacity);
    const Cost income = Mines::GetCost(c.resource, StatType::MineIncome, c.level, 0);
    const Cost capacity = Mines::GetCost(c.resource, StatType::MineCapacity, c.level, 0);
    // This must stop the test on failure, because the next line reads element 0 of the list.
    ASSERT_EQ(income.GetResources().size(), 1u);
    EXPECT_EQ(income.GetResources()[0].first, c.priceResource);
    EXPECT_FLOAT_EQ(income[c.priceResource], c.incomePrice);
    EXPECT_FLOAT_EQ(capacity[c.priceResource], c.capacityPrice);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpecialMine,
    ::testing::Values(
        // The bronze mine's first level is free; silver and gold mines charge for theirs.
        SpecialCase{ResourceType::BronzeIgnot, 0, 0, 24.55695f, ResourceType::BronzeIgnot, 0, 0},
        SpecialCase{ResourceType::SilverIgnot, 0, 0, 0.21548729f, ResourceType::BronzeIgnot, 68.13887f,
                    34.069435f},
        SpecialCase{ResourceType::GoldIgnot, 0, 0, 0.043097459f, ResourceType::SilverIgnot, 22.712955f,
                    11.356478f},
        SpecialCase{ResourceType::BronzeIgnot, 1, 12.278475f, 39.445503f, ResourceType::BronzeIgnot,
                    0.73332548f, 0.36666274f},
        SpecialCase{ResourceType::BronzeIgnot, 100, 3253.5774f, 138836.33f, ResourceType::BronzeIgnot,
                    3666.9941f, 1833.4971f},
        SpecialCase{ResourceType::SilverIgnot, 11, 1.7777702f, 12.825804f, ResourceType::BronzeIgnot,
                    158.83174f, 79.415871f},
        SpecialCase{ResourceType::GoldIgnot, 100, 88.767876f, 3810.7007f, ResourceType::SilverIgnot,
                    4138.3047f, 2069.1523f},
        SpecialCase{ResourceType::BronzeIgnot, 202, 10000, 834561.5f, ResourceType::BronzeIgnot, 14961.673f,
                    7480.8364f},
        SpecialCase{ResourceType::SilverIgnot, 202, 2000, 167322.69f, ResourceType::BronzeIgnot, 39735.922f,
                    19867.961f},
        SpecialCase{ResourceType::GoldIgnot, 202, 400, 33464.539f, ResourceType::SilverIgnot, 13245.306f,
                    6622.6528f},
        // Any other resource: wanted sums of 1, priced in bronze, first level free.
        SpecialCase{ResourceType::Crystal, 0, 0, 0.00010774365f, ResourceType::BronzeIgnot, 0, 0},
        SpecialCase{ResourceType::Crystal, 202, 1, 83.661346f, ResourceType::BronzeIgnot, 0.013245307f,
                    0.0066226535f}));

TEST(Mines, SharedCurveFunctions) {
    const Mines::Curve identity = [](int x) { return static_cast<float>(x); };
    const auto sums = Mines::Integral(identity, 4);
    // Each sum leaves out its own level: sums(4) adds the curve at 0, 1, 2 and 3, which makes 6.
    // That is why both level 0 and level 1 give 0 for the identity curve.
    const float expected[] = {0, 0, 1, 3, 6};
    for (int i = 0; i <= 4; ++i) EXPECT_EQ(sums(i), expected[i]) << i;
    testing::ExpectOutOfRange([&] { sums(5); }, "level");
    testing::ExpectOutOfRange([&] { sums(-1); }, "level");
    // The price factor scales the sum of the curve to the wanted total: 12 / 6 = 2. The income
    // factor is 12 / 4 = 3, where 4 is the curve's own value at level 4.
    EXPECT_EQ(Mines::GetPriceKoef(4, identity, 12), 2.0f);
    EXPECT_EQ(Mines::GetIncomeKoef(4, identity, 12), 3.0f);
}

TEST(Mines, ArgumentsWithoutARuleNameThemselves) {
    using testing::ExpectOutOfRange;
    ExpectOutOfRange([] { Mines::GetValue(ResourceType::Wood, StatType::Attack, 1, 0); }, "statType");
    ExpectOutOfRange([] { Mines::GetCost(ResourceType::Stone, StatType::Health, 1, 0); }, "statType");
    // These are the two levels just outside the curves' range of 0 to 202. Wood and stone mines
    // have no such limit.
    for (const int level : {-1, 203}) {
        ExpectOutOfRange(
            [level] { Mines::GetValue(ResourceType::GoldIgnot, StatType::MineIncome, level, 0); }, "level");
        ExpectOutOfRange(
            [level] { Mines::GetCost(ResourceType::BronzeIgnot, StatType::MineCapacity, level, 0); },
            "level");
    }
}

TEST(Medals, ValuesAreSharesOfLevelPlusFour) {
    struct Case {
        MedalType medal;
        StatType stat;
        int level;
        float value;
    };
    // Each value is a share of level + 4 that depends on medal and stat. Gold attack at level 1 is
    // 2 * 5 = 10, and bronze attack at level 6 is 0.5 * 10 = 5. A medal that does not raise a stat
    // gives 0 at any level tried, as bronze does for evasion at level 50.
    const Case cases[] = {
        {MedalType::Gold, StatType::Attack, 1, 10},
        {MedalType::Bronze, StatType::Attack, 6, 5},
        {MedalType::Silver, StatType::Speed, 2, 3},
        {MedalType::Gold, StatType::Speed, 2, 0},
        {MedalType::Gold, StatType::StrongHit, 1, 100},
        {MedalType::Bronze, StatType::HealthPerMine, 1, 5},
        {MedalType::Silver, StatType::ReturnDamage, 6, 15},
        {MedalType::Gold, StatType::SplashChance, 6, 1},
        {MedalType::Silver, StatType::WoodDrop, 6, 5},
        {MedalType::Bronze, StatType::Evasion, 50, 0},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(Medals::GetValue(c.medal, c.stat, c.level), c.value) << StatTypeIdentifier(c.stat);
    }
}

// Without a special case, level 0 would still yield a share of 0 + 4, and level -2 a share of 2,
// so a medal not yet owned would give a bonus.
TEST(Medals, LevelZeroGivesNothingForEveryStat) {
    for (const MedalType medal : {MedalType::Bronze, MedalType::Silver, MedalType::Gold}) {
        for (const StatType stat : stats::AllStatTypes()) {
            EXPECT_EQ(Medals::GetValue(medal, stat, 0), 0.0f);
            EXPECT_EQ(Medals::GetValue(medal, stat, -2), 0.0f);
        }
    }
}

TEST(Medals, PricesRiseWithPurchasesUpToACap) {
    // The count is the number already bought, so 0 is the price of the first medal. The rows with
    // 10000 purchases show the caps: 80000 bronze, 24000 silver and 5000 gold ingots.
    const std::tuple<MedalType, int, Cost> cases[] = {
        {MedalType::Bronze, 0, Cost{{ResourceType::BronzeIgnot, 345}}},
        {MedalType::Bronze, 1, Cost{{ResourceType::BronzeIgnot, 561}}},
        {MedalType::Bronze, 10000, Cost{{ResourceType::BronzeIgnot, 80000}}},
        {MedalType::Silver, 0, Cost{{ResourceType::SilverIgnot, 21}}},
        {MedalType::Silver, 10000, Cost{{ResourceType::SilverIgnot, 24000}}},
        {MedalType::Gold, 0, Cost{{ResourceType::GoldIgnot, 1}}},
        {MedalType::Gold, 10000, Cost{{ResourceType::GoldIgnot, 5000}}},
    };
    for (const auto& [medal, bought, cost] : cases) EXPECT_EQ(Medals::GetCost(medal, bought), cost) << bought;
}

TEST(Medals, WholeNumberPartsHoldAtTheEndOfTheIntRange) {
    constexpr int kMax = std::numeric_limits<int>::max();
    EXPECT_FLOAT_EQ(Medals::GetValue(MedalType::Silver, StatType::Attack, kMax),
                    static_cast<float>(static_cast<double>(kMax) + 4));
    // The extra parentheses around Cost are required: the preprocessor does not treat braces as
    // grouping and would split the macro argument at the comma.
    EXPECT_EQ(Medals::GetCost(MedalType::Bronze, kMax), (Cost{{ResourceType::BronzeIgnot, 80000}}));
    EXPECT_EQ(Medals::GetCost(MedalType::Gold, kMax), (Cost{{ResourceType::GoldIgnot, 5000}}));
}

TEST(Medals, TiersWithoutARuleNameTheArgument) {
    // The values on either side of the three tiers.
    for (const int medal : {-1, 3}) {
        testing::ExpectOutOfRange([medal] { Medals::GetCost(static_cast<MedalType>(medal), 0); },
                                  "medalType");
        testing::ExpectOutOfRange(
            [medal] { Medals::GetValue(static_cast<MedalType>(medal), StatType::Attack, 1); }, "medalType");
    }
}

}  // namespace
}  // namespace zorvic::balance
