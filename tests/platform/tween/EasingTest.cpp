/*
 * Feeds fixed times to Easing::Evaluate and compares the results with known points of the curves.
 * One loop walks the enum for the rules shared by its curves, a parameterized suite pins single
 * values, and a sampled sweep finds the overshoot of back and elastic. Names go through Name and
 * Parse, so the text form of a curve is checked along with its shape.
 */
#include <gtest/gtest.h>

#include "platform/tween/Easing.h"

namespace zorvic::platform {
namespace {

TEST(EasingTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    // The walk relies on Ease counting up from 0 without gaps and on InOutBounce being its last
    // value; a curve added after it would not be visited.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const auto ease = static_cast<Ease>(i);
        SCOPED_TRACE(std::string(Easing::Name(ease)));
        EXPECT_FLOAT_EQ(Easing::Evaluate(ease, 0), 0);
        EXPECT_FLOAT_EQ(Easing::Evaluate(ease, 1), 1);
        // Just inside the ends the curve is continuous with them.
        EXPECT_NEAR(Easing::Evaluate(ease, 1e-4f), 0, 0.02f);
        EXPECT_NEAR(Easing::Evaluate(ease, 1 - 1e-4f), 1, 0.02f);
        EXPECT_EQ(Easing::Parse(Easing::Name(ease)), ease);
    }
}

struct MidCase {
    Ease ease;
    float t;
    float value;
};

class EasingValues : public ::testing::TestWithParam<MidCase> {};
TEST_P(EasingValues, KnownPoints) {
    EXPECT_NEAR(Easing::Evaluate(GetParam().ease, GetParam().t), GetParam().value, 1e-4f);
}
// The expected values come from the formulas at t = 0.5: OutExpo is 1 - 2^-5 = 0.96875, OutCubic
// is 1 - 0.5^3 = 0.875.
INSTANTIATE_TEST_SUITE_P(
    Curves, EasingValues,
    ::testing::Values(MidCase{Ease::Linear, 0.25f, 0.25f}, MidCase{Ease::InCubic, 0.5f, 0.125f},
                      MidCase{Ease::OutCubic, 0.5f, 0.875f}, MidCase{Ease::OutQuad, 0.5f, 0.75f},
                      MidCase{Ease::OutExpo, 0.5f, 0.96875f}, MidCase{Ease::InOutSine, 0.5f, 0.5f},
                      // back: c3 t^3 - c1 t^2 with c1 = 1.70158
                      MidCase{Ease::InBack, 0.5f, 2.70158f * 0.125f - 1.70158f * 0.25f},
                      MidCase{Ease::OutBack, 0.5f, 1 - 2.70158f * 0.125f + 1.70158f * 0.25f},
                      MidCase{Ease::OutBounce, 0.5f, 0.765625f}, MidCase{Ease::InOutElastic, 0.5f, 0.5f}));

TEST(EasingTest, BackAndElasticOvershootBetweenTheEnds) {
    float maxOutBack = 0, minInBack = 0, maxOutElastic = 0;
    for (int i = 1; i < 100; ++i) {
        const float t = static_cast<float>(i) / 100;
        maxOutBack = std::max(maxOutBack, Easing::Evaluate(Ease::OutBack, t));
        minInBack = std::min(minInBack, Easing::Evaluate(Ease::InBack, t));
        maxOutElastic = std::max(maxOutElastic, Easing::Evaluate(Ease::OutElastic, t));
    }
    EXPECT_NEAR(maxOutBack, 1.1f, 0.01f);  // about 10 %
    EXPECT_NEAR(minInBack, -0.1f, 0.01f);
    EXPECT_GT(maxOutElastic, 1.2f);
}

TEST(EasingTest, ClampsOutsideTheCourseAndRejectsUnknownNames) {
    // Unclamped, the curves would run on past their ends: InCubic at 2 would give 8, not 1.
    EXPECT_EQ(Easing::Evaluate(Ease::OutBack, -1), 0);
    EXPECT_EQ(Easing::Evaluate(Ease::InCubic, 2), 1);
    EXPECT_FALSE(Easing::Parse("outback").has_value());
    EXPECT_FALSE(Easing::Parse("").has_value());
}

}  // namespace
}  // namespace zorvic::platform
