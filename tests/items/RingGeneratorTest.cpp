/*
 * Checks the rings that RingGenerator makes for a jeweller's level, the curve that turns a ring
 * value into stat strength, and the hero power it remembers. The generator draws from the
 * fixture's seeded Random, so the many-ring loops see the same sequence in each run. It reads the
 * hero's stats live, which lets a test change them after Init.
 */
#include "items/RingGenerator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "ItemsTestSupport.h"
#include "items/Inventory.h"

namespace zorvic::items {
namespace {

using stats::StatType;
using testing::ItemsTest;

class RingGeneratorTest : public ItemsTest {
protected:
    // The base fixture is built first, so the stats, the inventory and the Random exist by the
    // time the generator needs them.
    RingGeneratorTest() { generator.Init(heroStats, *inventory); }
    RingGenerator generator{random};
};

TEST_F(RingGeneratorTest, AJewellerOfLevelOneMakesOneStatRingsOfValueEightToEleven) {
    std::set<int> values;
    for (int i = 0; i < 400; ++i) {
        const auto ring = generator.GenerateRing(1);
        const int v = static_cast<int>(ring->ringPower);
        values.insert(v);
        ASSERT_EQ(ring->wrappers.size(), 1u);
        // The cost doubles for each 10 points of value: 8 costs about 1741 and 10 costs 2000.
        // Using the truncated v also proves that ringPower is a whole number.
        EXPECT_FLOAT_EQ(ring->ringCost, std::pow(2.0f, static_cast<float>(v) / 10) * 1000);
        EXPECT_EQ(ring->maxLevel, 18);
        EXPECT_EQ(ring->level, 1);
        EXPECT_EQ(ring->rarity, Rarity::Common);
        EXPECT_EQ(ring->configType, ItemConfigType::Sword);
        EXPECT_EQ(ring->name, "Ring");
        ASSERT_EQ(ring->stats.size(), 1u);
        EXPECT_FLOAT_EQ(ring->stats[0]->value, 1.02f * ring->wrappers[0].baseValue);
    }
    EXPECT_EQ(values, (std::set<int>{8, 9, 10, 11}));
}

TEST_F(RingGeneratorTest, AtValueHundredAStatReachesItsMaxValue) {
    for (const StatForRing& candidate : generator.listStats) {
        // The curve runs from baseValue at 0 to maxValue at 100. The tolerance is relative because
        // the maxima of the stats may differ in size.
        EXPECT_NEAR(RingGenerator::Power(candidate, 100), candidate.maxValue, candidate.maxValue * 1e-5f);
        EXPECT_FLOAT_EQ(RingGenerator::Power(candidate, 0), candidate.baseValue);
    }
    // Level 10 makes v = 100 one time in four, with one to three stats.
    int seen = 0;
    std::set<std::size_t> counts;
    for (int i = 0; i < 2000; ++i) {
        const auto ring = generator.GenerateRing(10);
        counts.insert(ring->wrappers.size());
        std::set<StatType> kinds;
        for (const StatWrapper& w : ring->wrappers) kinds.insert(w.statType);
        EXPECT_EQ(kinds.size(), ring->wrappers.size());  // never the same stat twice
        // Only one-stat rings carry a stat's full power; with more stats each gets a share, which
        // would not match maxValue.
        if (ring->ringPower != 100 || ring->wrappers.size() != 1) continue;
        ++seen;
        const StatWrapper& w = ring->wrappers[0];
        for (const StatForRing& candidate : generator.listStats) {
            if (candidate.statType != w.statType) continue;
            EXPECT_NEAR(w.baseValue, candidate.maxValue, candidate.maxValue * 1e-5f);
            EXPECT_EQ(w.suffix, std::optional<std::string>(candidate.suffix));
        }
    }
    // About 500 of the 2000 rings have value 100. The bound proves that enough of them had a
    // single stat for the checks above to have run.
    EXPECT_GT(seen, 50);
    EXPECT_EQ(counts, (std::set<std::size_t>{1, 2, 3}));
    // Shares of a three-stat ring: 0.75, 0.25, 0.25 of each stat's power.
}

TEST_F(RingGeneratorTest, HeroPowerOnlyGrows) {
    const float first = generator.GetHeroPower();
    EXPECT_FLOAT_EQ(first, heroStats[StatType::Attack].Value() * heroStats[StatType::AttackSpeed].Value() /
                               100 * heroStats[StatType::Health].Value());
    stats::StatModifier boost("test", StatType::Attack, 100, stats::StatModType::Flat);
    heroStats[StatType::Attack].AddModifier(boost);
    const float second = generator.GetHeroPower();
    EXPECT_GT(second, first);
    // The boost is a local object, so it has to leave the table before the test ends. The power
    // then stays at its highest value.
    heroStats[StatType::Attack].RemoveModifier(boost);
    EXPECT_FLOAT_EQ(generator.GetHeroPower(), second);
    // An empty stored text turns the left side into 0, so the check fails if the maximum was kept
    // in memory only.
    EXPECT_FLOAT_EQ(store.GetString("cachedMaxPower", "") == "" ? 0 : generator.cachedMaxPower.Value(),
                    second);
    EXPECT_FLOAT_EQ(RingGenerator::GetCostFromValue(10), 2000);
    EXPECT_GE(generator.CalcRingValue(), 0);
}

}  // namespace
}  // namespace zorvic::items
