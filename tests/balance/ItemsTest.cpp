/*
 * Checks the item formulas (stat values, upgrade, ring, craft and trader costs, level limits) and
 * the elemental attack numbers against tables of expected results. Each test calls the formulas
 * directly with plain arguments, so no game, save or fixture state is needed and the tests can run
 * in any order. Arguments outside a formula's range fall into two groups: some calls answer with a
 * neutral value, others throw std::out_of_range with just the argument's name as the message,
 * which ExpectOutOfRange compares exactly.
 */
#include "balance/Items.h"

#include <gtest/gtest.h>

#include <limits>

#include "balance/AttackModifiers.h"
#include "balance/BalanceTestSupport.h"

namespace zorvic::balance {
namespace {

using economy::Cost;
using economy::ResourceType;
using stats::StatType;
using enum StatType;

TEST(Items, TierMultiplier) {
    const float expected[] = {1.0f, 1.2f, 1.4f, 1.7f, 2.2f, 3.0f, 5.0f};
    for (int tier = 0; tier <= 6; ++tier) EXPECT_EQ(Items::GetTierMultiplier(tier), expected[tier]);
    // Tiers on either side of 0 to 6 fall back to a multiplier of 1 instead of throwing.
    EXPECT_EQ(Items::GetTierMultiplier(7), 1.0f);
    EXPECT_EQ(Items::GetTierMultiplier(-1), 1.0f);
}

struct ValueCase {
    StatType stat;
    int level;
    int tier;
    float value;
};

class ItemValue : public ::testing::TestWithParam<ValueCase> {};

TEST_P(ItemValue, FollowsTheTable) {
    const auto& c = GetParam();
    EXPECT_FLOAT_EQ(Items::GetValue(c.stat, c.level, c.tier), c.value);
}

// The numbers can be followed by hand: Attack at level 10, tier 2 fits 10 * (2 + 1) + 10 * 1.4 =
// 44, and Speed at level 5, tier 1 fits 5 + 10 * 1 + 30 = 45. Defense also takes a tier past the
// multiplier table, 9, and still gets a value. Evasion and GoldDrop give 0, unlike the kinds
// further down that throw.
INSTANTIATE_TEST_SUITE_P(Cases, ItemValue,
                         ::testing::Values(ValueCase{Attack, 10, 2, 44}, ValueCase{Attack, 1, 0, 11},
                                           ValueCase{Health, 3, 6, 850}, ValueCase{Health, 0, 0, 100},
                                           ValueCase{Speed, 5, 1, 45}, ValueCase{Regen, 10, 1, 1.72f},
                                           ValueCase{AttackSpeed, 3, 2, 33}, ValueCase{Defense, 5, 0, 2},
                                           ValueCase{Defense, 10, 9, 21}, ValueCase{Evasion, 10, 3, 0},
                                           ValueCase{GoldDrop, 10, 3, 0}));

// Levels and tiers reach the formulas from saves and the command line: the
// whole-number parts must not wrap at the ends of the int range.
TEST(Items, WholeNumberPartsHoldAtTheEndsOfTheIntRange) {
    constexpr int kMax = std::numeric_limits<int>::max();
    // The expected values are worked out in double, because kMax + 1 would overflow an int, while
    // a double holds it exactly.
    const double big = kMax;
    EXPECT_FLOAT_EQ(Items::GetValue(Attack, 0, kMax), static_cast<float>(10 * (big + 1)));
    EXPECT_FLOAT_EQ(Items::GetValue(Health, 0, kMax), static_cast<float>(100 * (big + 1)));
    EXPECT_FLOAT_EQ(Items::GetValue(Speed, kMax, kMax), static_cast<float>(big + 10 * big + 30));
    EXPECT_FLOAT_EQ(Items::GetValue(AttackSpeed, kMax, kMax), static_cast<float>(big + 5 * big + 20));
    EXPECT_FLOAT_EQ(Items::GetValue(Defense, 0, kMax), static_cast<float>(2 * big + 1));
    const Cost top = Items::GetUpgradeCost(kMax);
    // Only the sign is checked here: a product that wrapped could turn up as a negative price.
    EXPECT_GT(top[ResourceType::Gold], 0.0f);
    EXPECT_GT(top[ResourceType::MoonEssence], 0.0f);
}

TEST(Items, UpgradeCostsAreRoundedMoonEssenceAndGold) {
    const std::pair<int, Cost> cases[] = {
        {1, Cost{{ResourceType::MoonEssence, 1}, {ResourceType::Gold, 45}}},
        {10, Cost{{ResourceType::MoonEssence, 4}, {ResourceType::Gold, 450}}},
        // 2650 sits halfway between 2600 and 2700 and goes to the even hundred.
        {20, Cost{{ResourceType::MoonEssence, 10}, {ResourceType::Gold, 2600}}},
    };
    for (const auto& [level, cost] : cases) EXPECT_EQ(Items::GetUpgradeCost(level), cost) << level;
}

TEST(Items, RingUpgradeCostsRoundHalfToEvenInRunes) {
    const std::tuple<int, float, float> cases[] = {{1, 10, 6}, {1, 0, 4}, {2, 0, 6}, {3, 0, 8}};
    for (const auto& [level, power, runes] : cases) {
        // The extra parentheses around Cost are needed: the preprocessor does not group by braces,
        // so the comma inside would split the macro's arguments.
        EXPECT_EQ(Items::GetRingUpgradeCost(level, power), (Cost{{ResourceType::Rune, runes}})) << level;
    }
}

TEST(Items, CraftCostsTableThenGrowth) {
    // From 14 to 15 tries the price grows 1.25 times, but from 15 to 16 it grows 2.5 times, so
    // both steps are covered.
    const std::pair<int, float> cases[] = {{0, 200},      {3, 1000},     {9, 40000},
                                           {14, 1000000}, {15, 1250000}, {16, 3125000}};
    for (const auto& [tries, amount] : cases) {
        EXPECT_EQ(Items::GetCraftCost(tries, ResourceType::Stone), (Cost{{ResourceType::Stone, amount}}))
            << tries;
    }
    testing::ExpectOutOfRange([] { Items::GetCraftCost(-1, ResourceType::Wood); }, "tries");
}

TEST(Items, MaxLevelsAndTraderPricesByRarity) {
    const int maxLevels[] = {10, 40, 60, 80, 100, 140, 200};
    const float coins[] = {3, 10, 32, 100};
    for (int r = 0; r <= 6; ++r) {
        const auto rarity = static_cast<Rarity>(r);
        EXPECT_EQ(Items::GetMaxLevel(rarity), maxLevels[r]);
        const Cost price = Items::GetTraidersItemCost(rarity);
        // Only the first four rarities have a coin price; this check also keeps r inside the four
        // entries of coins. The higher ones return an empty cost, not an error.
        if (r < 4) {
            EXPECT_EQ(price, (Cost{{ResourceType::LuckyCoin, coins[r]}}));
        } else {
            EXPECT_TRUE(price.IsEmpty()) << "nothing to pay for " << r;
        }
    }
}

TEST(Items, KindsWithoutARuleNameTheArgument) {
    using testing::ExpectOutOfRange;
    for (const StatType stat : {StrongHit, WoodDrop, static_cast<StatType>(-1)}) {
        ExpectOutOfRange([stat] { Items::GetValue(stat, 1, 0); }, "statType");
    }
    // The values just outside the valid rarities, 0 to 6.
    for (const int r : {-1, 7}) {
        ExpectOutOfRange([r] { Items::GetMaxLevel(static_cast<Rarity>(r)); }, "rarity");
        ExpectOutOfRange([r] { Items::GetTraidersItemCost(static_cast<Rarity>(r)); }, "rarity");
    }
}

// One row of the elemental table: rarity and damage go in, the other fields are the results
// expected for them.
struct ElementCase {
    Rarity rarity;
    float damage;
    float fire, poison;
    int stacks;
    float shock;
    int chain;
};

TEST(AttackModifiers, ElementalNumbersByRarity) {
    // The two Uncommon rows separate the flat part from the share of the hit: at 0 damage fire is
    // 3 and shock 30, at 100 they are 13 and 60, so the hit adds 10 and 30. A rarity past the last
    // one gives zeros everywhere and does not throw.
    const ElementCase cases[] = {
        {Rarity::Common, 100, 15, 20, 1, 30, 2},      {Rarity::Uncommon, 0, 3, 10, 1, 30, 3},
        {Rarity::Uncommon, 100, 13, 20, 1, 60, 3},    {Rarity::Rare, 100, 17, 25, 2, 80, 3},
        {Rarity::Epic, 100, 22, 45, 3, 100, 4},       {Rarity::Legendary, 100, 30, 60, 4, 130, 5},
        {Rarity::Mythical, 100, 35, 80, 5, 180, 6},   {Rarity::Immortal, 100, 40, 125, 7, 230, 8},
        {static_cast<Rarity>(7), 100, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.rarity));
        EXPECT_FLOAT_EQ(AttackModifiers::GetFireDamage(c.rarity, c.damage), c.fire);
        EXPECT_FLOAT_EQ(AttackModifiers::GetPoisonDamage(c.rarity, c.damage), c.poison);
        EXPECT_EQ(AttackModifiers::GetPoisonCountStack(c.rarity), c.stacks);
        EXPECT_FLOAT_EQ(AttackModifiers::GetShockDamage(c.rarity, c.damage), c.shock);
        EXPECT_EQ(AttackModifiers::GetShockChainLength(c.rarity), c.chain);
    }
}

}  // namespace
}  // namespace zorvic::balance
