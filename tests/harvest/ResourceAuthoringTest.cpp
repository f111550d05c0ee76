/*
 * Checks the formulas that give a wood or stone node its size, payout, toughness and respawn time.
 * Each test fills a plain ResourceValues, hands it to a static function that writes the results
 * back into it, and compares the fields, so no engine or scene is needed. SetSize settles the
 * class and scale, and Balance works from the class, so sizing comes before balancing. Random
 * sizes come from seeded generators, which keeps the runs repeatable.
 */
#include "harvest/ResourceAuthoring.h"

#include <gtest/gtest.h>

#include "platform/services/Random.h"

namespace zorvic::harvest {
namespace {

TEST(ResourceAuthoringTest, BaseScaleByClass) {
    // Classes 2 and 3 share the scale 1.5, so a class cannot be told from its scale.
    const std::pair<int, float> cases[] = {{0, 0.65f}, {1, 1.0f},  {2, 1.5f},
                                           {3, 1.5f},  {4, 1.75f}, {6, 2.25f}};
    for (const auto& [level, scale] : cases)
        EXPECT_FLOAT_EQ(ResourceAuthoring::BaseScale(level), scale) << level;
}

// A respawnTime above zero is used as given, like the 42 below. With 0 or -5 the expected time
// fits 150 + 50 * zoneId, for example 100 in zone -1 and 300 in zone 3.
struct BalanceCase {
    int zoneId;
    int hardLevel;
    float amountCoef;
    float respawnTime;
    float expectedAmount;
    float expectedDamageToExhaust;
    float expectedRespawn;
};

class ResourceAuthoringBalanceTest : public ::testing::TestWithParam<BalanceCase> {};

TEST_P(ResourceAuthoringBalanceTest, AmountMiningRateAndRespawn) {
    const BalanceCase& c = GetParam();
    for (const economy::ResourceType type : {economy::ResourceType::Wood, economy::ResourceType::Stone}) {
        ResourceValues node;
        node.type = type;
        node.zoneId = c.zoneId;
        node.hardLevel = c.hardLevel;
        // Starts at a value other than zero so that the last check shows Balance clearing it.
        node.expReward = 7;
        ResourceAuthoring::Balance(node, c.amountCoef, c.respawnTime);
        EXPECT_NEAR(node.baseAmount, c.expectedAmount, 1e-3);
        EXPECT_EQ(node.finalAmount, node.baseAmount);
        // The damage that uses a node up: baseAmount / miningCoef.
        EXPECT_NEAR(node.baseAmount / node.miningCoef, c.expectedDamageToExhaust, 1e-2);
        EXPECT_FLOAT_EQ(node.respawnTime, c.expectedRespawn);
        EXPECT_EQ(node.expReward, 0);
    }
}

// The last row, zone 3 and small class, has class factors of 1: a = 12 * 1.65^3 = 53.9055 and h =
// 4 * 53.9055 * 1.15 = 247.9653. The amount factor raises a but not h, as the zone 1 row shows.
INSTANTIATE_TEST_SUITE_P(
    Zones, ResourceAuthoringBalanceTest,
    ::testing::Values(
        // The start zone and the special zone pay fixed amounts whatever the class and factor.
        BalanceCase{0, 0, 1, 0, 10, 60, 150}, BalanceCase{0, 2, 3, 0, 10, 60, 150},
        BalanceCase{-1, 1, 1, 0, 5, 40, 100}, BalanceCase{0, 1, 1, 42, 10, 60, 42},
        // Zone 2, normal class: a = 12 * 1.65^2 * 1.5, h = 4 * 32.67 * 1.1 * 2.
        BalanceCase{2, 1, 1, 0, 49.005f, 287.496f, 250},
        // Zone 1, big class with factor 2: a = 19.8 * 2 * 4, h = 4 * 19.8 * 1.05 * 6.
        BalanceCase{1, 2, 2, -5, 158.4f, 498.96f, 200}, BalanceCase{3, 0, 1, 0, 53.9055f, 247.9653f, 300}));

TEST(ResourceAuthoringTest, HandBalancedAndOtherKindsAreLeftAlone) {
    ResourceValues hand;
    hand.handBalance = true;
    hand.zoneId = 2;
    hand.hardLevel = 2;
    hand.baseAmount = 99;
    platform::Random random(3);
    // Size 0 is asked for while the node holds 2, so an ignored flag would show in hardLevel.
    ResourceAuthoring::SetSize(hand, 0, random);
    ResourceAuthoring::Balance(hand, 1, 0);
    EXPECT_EQ(hand.hardLevel, 2);
    EXPECT_EQ(hand.baseAmount, 99);

    ResourceValues gold;
    gold.type = economy::ResourceType::Gold;
    gold.baseAmount = 5;
    ResourceAuthoring::Balance(gold, 1, 0);
    EXPECT_EQ(gold.baseAmount, 5);
    EXPECT_EQ(gold.respawnTime, 0);
}

TEST(ResourceAuthoringTest, SetSizeForcesSmallInStartAndSpecialZones) {
    platform::Random random(1);
    for (const int zone : {0, -1}) {
        ResourceValues node;
        node.zoneId = zone;
        ResourceAuthoring::SetSize(node, 2, random);
        EXPECT_EQ(node.hardLevel, 0);
        EXPECT_FLOAT_EQ(node.scale, 0.65f);
    }
    // The same request for class 2 is honoured in zone 1, so the small size above comes from the
    // zone.
    ResourceValues outer;
    outer.zoneId = 1;
    ResourceAuthoring::SetSize(outer, 2, random);
    EXPECT_EQ(outer.hardLevel, 2);
    EXPECT_FLOAT_EQ(outer.scale, 1.5f);
}

TEST(ResourceAuthoringTest, RandomSizeFollowsTheDrawThresholds) {
    // The same draws as SetSize makes: class 2 from 85, class 1 from 55.
    platform::Random draws(11);
    // Both generators share a seed and stay in step only while SetSize takes exactly one draw per
    // call. Passing -1 asks for a random size, and zone 4 avoids the zones that force the small
    // one.
    platform::Random random(11);
    int seen[3] = {0, 0, 0};
    for (int i = 0; i < 300; ++i) {
        const float r = draws.Range(0.0f, 100.0f);
        const int expected = r >= 85 ? 2 : (r >= 55 ? 1 : 0);
        ResourceValues node;
        node.zoneId = 4;
        ResourceAuthoring::SetSize(node, -1, random);
        ASSERT_EQ(node.hardLevel, expected) << r;
        ++seen[expected];
    }
    // The thresholds give shares of 55, 30 and 15 percent, about 165, 90 and 45 of the 300 nodes.
    EXPECT_GT(seen[0], seen[1]);
    EXPECT_GT(seen[1], seen[2]);
    EXPECT_GT(seen[2], 0);
}

}  // namespace
}  // namespace zorvic::harvest
