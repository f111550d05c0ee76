/*
 * Covers how a Stat turns its base and modifiers into a value, and when it does so. The value is
 * cached behind a dirty flag, and OnValueUpdate fires on each computation, so counting events
 * shows exactly when work was done. A stat refers to modifiers owned elsewhere and listens to
 * their onUpdateValue, which is how a changed modifier reaches the stats holding it. The last
 * tests destroy either side first and check that the link is cut both ways.
 */
#include "stats/Stat.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace zorvic::stats {
namespace {

using enum StatModType;

// A plain description of a modifier; the test body makes the real one, so the case table needs no
// objects with listeners attached.
struct Mod {
    float value;
    StatModType type;
};

struct ComputationCase {
    const char* what;
    float base;
    std::vector<Mod> mods;
    float expected;
};

class StatComputation : public ::testing::TestWithParam<ComputationCase> {};

TEST_P(StatComputation, AppliesFlatThenSummedPercentsThenMultipliedOnes) {
    const auto& c = GetParam();
    Stat stat("Attack", StatType::Attack, c.base);
    // The stat refers to the modifiers themselves, so their addresses must not move. Holding them
    // by pointer keeps them in place while the vector grows.
    std::vector<std::unique_ptr<StatModifier>> mods;
    for (const auto& m : c.mods) {
        mods.push_back(std::make_unique<StatModifier>("m", StatType::Attack, m.value, m.type));
        stat.AddModifier(*mods.back());
    }
    EXPECT_EQ(stat.Value(), c.expected);
}

// The worked example: 10 + 5 = 15, then the summed 30 % gives 19.5, then 50 % on top gives 29.25.
// The ties sit exactly halfway at the fourth decimal: 0.03125 is 312.5 ten-thousandths and goes to
// 312, 0.09375 is 937.5 and goes to 938. At 2^24 neighbouring floats are 2 apart, so a single
// added 1 rounds away each time.
INSTANTIATE_TEST_SUITE_P(
    Cases, StatComputation,
    ::testing::Values(
        ComputationCase{
            "worked example", 10, {{5, Flat}, {10, PercentAdd}, {20, PercentAdd}, {50, PercentMult}}, 29.25f},
        ComputationCase{"order of adding does not matter",
                        10,
                        {{50, PercentMult}, {20, PercentAdd}, {5, Flat}, {10, PercentAdd}},
                        29.25f},
        ComputationCase{
            "two -50 % multipliers leave a quarter", 100, {{-50, PercentMult}, {-50, PercentMult}}, 25},
        ComputationCase{"percent-add only, summed once", 200, {{10, PercentAdd}, {15, PercentAdd}}, 250},
        ComputationCase{"no modifiers", 280, {}, 280},
        ComputationCase{"rounded to 4 decimals", 0, {{1.23456f, Flat}}, 1.2346f},
        ComputationCase{"a tie rounds down to even", 0.03125f, {}, 0.0312f},
        ComputationCase{"a tie rounds up to even", 0.09375f, {}, 0.0938f},
        ComputationCase{
            "single precision: a 1 added to 2^24 is lost", 16777216, {{1, Flat}, {1, Flat}}, 16777216}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

class StatTest : public ::testing::Test {
protected:
    // The stat is declared before the modifier, so the modifier is destroyed first, while the stat
    // still exists.
    Stat stat{"Health", StatType::Health, 100};
    StatModifier flat{"flat", StatType::Health, 20, Flat};
    std::vector<float> updates;
    // Records the value of each computation from here on; tests call it late when earlier
    // computations should not count.
    void Listen() {
        stat.OnValueUpdate.Add([this](float v) { updates.push_back(v); });
    }
};

TEST_F(StatTest, ComputesLazilyOnTheFirstReadAndAfterRefresh) {
    Listen();
    EXPECT_TRUE(stat.IsDirty());
    EXPECT_EQ(stat.Value(), 100);
    EXPECT_FALSE(stat.IsDirty());
    EXPECT_EQ(stat.Value(), 100);
    EXPECT_EQ(updates.size(), 1u) << "a clean read computes nothing";
    // A plain field that tells nobody, so the cached 100 stays until Refresh marks the stat dirty.
    stat.baseValue = 50;
    EXPECT_EQ(stat.Value(), 100) << "a base change waits for Refresh";
    stat.Refresh();
    EXPECT_EQ(stat.Value(), 50);
    EXPECT_EQ(updates, (std::vector<float>{100, 50}));
}

TEST_F(StatTest, AddingComputesAtOnceAndOnceMoreOnTheNextRead) {
    Listen();
    stat.AddModifier(flat);
    // Adding computes and raises the event, yet leaves the stat dirty. The next read therefore
    // computes 120 again, and the list holds it twice.
    EXPECT_EQ(updates, (std::vector<float>{120}));
    EXPECT_TRUE(stat.IsDirty());
    EXPECT_EQ(stat.Value(), 120);
    EXPECT_EQ(updates, (std::vector<float>{120, 120}));
    stat.RemoveModifier(flat);
    EXPECT_EQ(updates.back(), 100);
    EXPECT_TRUE(stat.IsDirty());
}

TEST_F(StatTest, AModifierChangeReachesEveryStatHoldingIt) {
    Stat other("Health", StatType::Health, 10);
    int otherUpdates = 0;
    other.OnValueUpdate.Add([&](float) { ++otherUpdates; });
    Listen();
    stat.AddModifier(flat);
    other.AddModifier(flat);
    stat.Value();
    other.Value();
    // Both stats were read first, so they are clean and the records below count only what SetValue
    // causes.
    updates.clear();
    otherUpdates = 0;

    // Unlike adding, a modifier change computes once and leaves the stat clean, so the reads that
    // follow cost nothing: 100 + 5 and 10 + 5.
    flat.SetValue(5);
    EXPECT_EQ(updates, (std::vector<float>{105}));
    EXPECT_EQ(otherUpdates, 1);
    EXPECT_FALSE(stat.IsDirty());
    EXPECT_EQ(stat.Value(), 105);
    EXPECT_EQ(other.Value(), 15);
}

TEST_F(StatTest, TheSameModifierAddedTwiceCountsTwice) {
    stat.AddModifier(flat);
    stat.AddModifier(flat);
    EXPECT_EQ(stat.Value(), 140);
    // Takes away one of the two entries, not both: 140 drops to 120.
    stat.RemoveModifier(flat);
    EXPECT_EQ(stat.Value(), 120);
    stat.RemoveModifier(flat);
    EXPECT_EQ(stat.Value(), 100);
    // Each entry's listener must go with it; one left over would show here.
    EXPECT_EQ(flat.onUpdateValue.Count(), 0u);
}

TEST_F(StatTest, RemovingBySourceTakesOnlyThatSourcesModifiersWithoutComputing) {
    // Only the addresses of these integers matter; they stand for two owners.
    int itemA = 0;
    int itemB = 0;
    StatModifier a1("a1", StatType::Health, 1, Flat, "", &itemA);
    StatModifier b1("b1", StatType::Health, 10, PercentAdd, "%", &itemB);
    StatModifier a2("a2", StatType::Health, 100, PercentMult, "%", &itemA);
    stat.AddModifier(a1);
    stat.AddModifier(b1);
    stat.AddModifier(a2);
    // (100 + 1) * 1.1 * 2 = 222.2, with both of item A's modifiers in it.
    EXPECT_EQ(stat.Value(), 222.2f);
    Listen();

    EXPECT_TRUE(stat.RemoveAllModifiersFromSource(&itemA));
    // Unlike RemoveModifier, this only marks the stat dirty; the next read computes 100 * 1.1 =
    // 110.
    EXPECT_TRUE(updates.empty());
    EXPECT_TRUE(stat.IsDirty());
    EXPECT_EQ(stat.Value(), 110);
    ASSERT_EQ(stat.StatModifiers().size(), 1u);
    EXPECT_EQ(stat.StatModifiers()[0], &b1);
}

TEST_F(StatTest, RemovingBySourceThatOwnsNothingLeavesTheStatClean) {
    int nobody = 0;
    stat.AddModifier(flat);
    stat.Value();
    // With no match the result is false and the cached value is kept.
    EXPECT_FALSE(stat.RemoveAllModifiersFromSource(&nobody));
    EXPECT_FALSE(stat.IsDirty());
}

TEST_F(StatTest, PercentStatsReadAsFractionsAndWriteTheirSuffix) {
    Stat crit("Crit", StatType::Crit, 25, "%");
    EXPECT_FLOAT_EQ(crit.GetPercentValue(), 0.25f);
    EXPECT_EQ(crit.ToString(), "25%");
    Stat speed("Speed", StatType::Speed, 1234.5f);
    EXPECT_EQ(speed.ToString(), "1.23K");
}

TEST_F(StatTest, AModifierDestroyedWhileHeldIsDropped) {
    {
        StatModifier temporary("t", StatType::Health, 50, Flat);
        stat.AddModifier(temporary);
        // Reading inside the block caches 150, so the 100 below proves that the modifier's end
        // also made the stat dirty.
        EXPECT_EQ(stat.Value(), 150);
    }
    EXPECT_EQ(stat.Value(), 100);
    EXPECT_TRUE(stat.StatModifiers().empty());
}

TEST_F(StatTest, AStatDestroyedFirstNoLongerListensToItsModifiers) {
    {
        Stat shortLived("Health", StatType::Health, 1);
        shortLived.AddModifier(flat);
        // One listener per held modifier; the stat's destructor has to remove it, or the later
        // SetValue would call into a dead object.
        EXPECT_EQ(flat.onUpdateValue.Count(), 1u);
    }
    EXPECT_EQ(flat.onUpdateValue.Count(), 0u);
    flat.SetValue(3);  // must not reach the destroyed stat
}

}  // namespace
}  // namespace zorvic::stats
