/*
 * Checks a StatModifier on its own, without a Stat: what its constructors fill in, what a copy
 * keeps, when its event is raised and how it prints. A modifier has either a fixed value or a
 * function of the level, and with a function the value stays 0 until UpdateValue is called. Copies
 * carry the plain fields only, so a copy neither follows levels nor notifies the original's
 * listeners.
 */
#include "stats/StatModifier.h"

#include <gtest/gtest.h>

namespace zorvic::stats {
namespace {

TEST(StatModifier, ConstructorsSetOrderFromTheKindUnlessGiven) {
    int owner = 0;
    // With no order given it comes from the kind: PercentAdd gives 1 and PercentMult gives 2.
    const StatModifier plain("Attack", StatType::Attack, 5, StatModType::PercentMult);
    EXPECT_EQ(plain.order, 2);
    EXPECT_EQ(plain.suffix, "");
    EXPECT_EQ(plain.source, nullptr);
    EXPECT_EQ(plain.value, 5);
    EXPECT_EQ(plain.baseValue, 0);

    const StatModifier sourced("Crit", StatType::Crit, 3, StatModType::PercentAdd, "%", &owner);
    EXPECT_EQ(sourced.order, 1);
    EXPECT_EQ(sourced.source, &owner);

    // An integer right after the kind is the order; here -1 replaces the one the kind would give.
    const StatModifier ordered("Crit", StatType::Crit, 3, StatModType::Flat, -1, "%", &owner);
    EXPECT_EQ(ordered.order, -1);

    StatModifier byLevel(
        "Regen", StatType::Regen, [](int level) { return 0.5f * level; }, StatModType::Flat, 0, "", nullptr);
    EXPECT_EQ(byLevel.value, 0) << "nothing is computed before UpdateValue";
    byLevel.UpdateValue(4);
    EXPECT_EQ(byLevel.value, 2);
    // The next level after 4 is 5, so the function gives 0.5 * 5 = 2.5.
    EXPECT_EQ(byLevel.GetNextLevelValue(4), 2.5f);
}

TEST(StatModifier, CopiesTakeTheFieldsButNotTheFunctionOrHandlers) {
    int owner = 0;
    StatModifier original(
        "Health", StatType::Health, [](int level) { return 10.0f * level; }, StatModType::PercentAdd, 7, "%",
        &owner);
    original.UpdateValue(3);
    original.baseValue = 12;
    int raised = 0;
    // Attached to the original only, so a count above 0 after the copy's SetValue would mean that
    // the handlers were copied too.
    original.onUpdateValue.Add([&] { ++raised; });

    StatModifier copy(original);
    EXPECT_EQ(copy.name, "Health");
    EXPECT_EQ(copy.statType, StatType::Health);
    EXPECT_EQ(copy.value, 30);
    EXPECT_EQ(copy.baseValue, 12);
    EXPECT_EQ(copy.type, StatModType::PercentAdd);
    EXPECT_EQ(copy.order, 7);
    EXPECT_EQ(copy.suffix, "%");
    EXPECT_EQ(copy.source, &owner);
    EXPECT_FALSE(copy.getValue);
    copy.SetValue(1);
    EXPECT_EQ(raised, 0);

    // This constructor takes the fields from the original and a new function beside them: 1 + 2 =
    // 3 at level 2.
    StatModifier rescaled(original, [](int level) { return 1.0f + level; });
    rescaled.UpdateValue(2);
    EXPECT_EQ(rescaled.value, 3);
}

TEST(StatModifier, SetValueAndUpdateValueRaiseTheirEvent) {
    StatModifier mod(
        "Attack", StatType::Attack, [](int level) { return 1.0f * level; }, StatModType::Flat, 0, "",
        nullptr);
    int raised = 0;
    mod.onUpdateValue.Add([&] { ++raised; });
    mod.SetValue(4);
    mod.UpdateValue(9);
    // One event per call: UpdateValue must not raise a second one when it stores its result.
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(mod.value, 9);

    StatModifier fixed("Attack", StatType::Attack, 4, StatModType::Flat);
    fixed.UpdateValue(3);  // no value function: nothing to follow
    EXPECT_EQ(fixed.value, 4);
}

struct TextCase {
    float value;
    const char* suffix;
    const char* text;
};

class StatModifierText : public ::testing::TestWithParam<TextCase> {};

TEST_P(StatModifierText, PlusOnlyForPositiveValues) {
    const auto& c = GetParam();
    const StatModifier mod("m", StatType::Attack, c.value, StatModType::Flat, c.suffix, nullptr);
    EXPECT_EQ(mod.ToString(), c.text);
}

INSTANTIATE_TEST_SUITE_P(Cases, StatModifierText,
                         ::testing::Values(TextCase{5, "", "+5"}, TextCase{10, "%", "+10%"},
                                           TextCase{0, "", "0"}, TextCase{-3, "%", "-3%"},
                                           TextCase{1234, "", "+1.23K"}, TextCase{0.5f, "", "+0.5"}));

}  // namespace
}  // namespace zorvic::stats
