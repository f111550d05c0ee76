/*
 * Holds SignedTurn to std::remainder(x, 360), which serves as the reference result. One test walks
 * the floats at and right beside multiples of 180, plus tiny, huge and non-finite inputs. The
 * other draws random angles from a fixed seed, so a failure can be repeated.
 */
#include "platform/navigation/TurnAngle.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace zorvic::platform {
namespace {

// Bit for bit, so the sign of a zero counts too.
void ExpectSameAsRemainder(float degrees) {
    const float expected = std::remainder(degrees, 360.0f);
    const float got = SignedTurn(degrees);
    // NaN has many bit patterns, so it is checked by kind; an infinite input also lands here, as
    // its remainder is NaN.
    if (std::isnan(expected)) {
        EXPECT_TRUE(std::isnan(got)) << degrees;
    } else {
        EXPECT_EQ(std::bit_cast<std::uint32_t>(got), std::bit_cast<std::uint32_t>(expected))
            << degrees << ": " << got << " instead of " << expected;
    }
}

TEST(TurnAngleTest, TheEdgesOfEachShortcutGiveWhatTheRemainderGives) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    for (float edge : {0.0f, 180.0f, 360.0f, 540.0f, 720.0f}) {
        for (float sign : {1.0f, -1.0f}) {
            const float at = sign * edge;
            // The neighbours matter because ties round to even: 180 stays 180, the next float
            // above turns negative, and 540 (1.5 turns, rounded to 2) gives -180.
            for (float x : {at, std::nextafter(at, inf), std::nextafter(at, -inf)}) ExpectSameAsRemainder(x);
        }
    }
    for (float x : {1e-30f, -1e-30f, 359.99997f, -359.99997f, 1e9f, -1e9f, inf, -inf,
                    std::numeric_limits<float>::quiet_NaN()}) {
        ExpectSameAsRemainder(x);
    }
}

TEST(TurnAngleTest, DifferencesOfHeadingsGiveWhatTheRemainderGives) {
    // What a turn asks: a heading in (-180, 180] less a yaw in [0, 360).
    std::mt19937 random(7);
    std::uniform_real_distribution<float> heading(-180.0f, 180.0f), yaw(0.0f, 360.0f), any(-1000.0f, 1000.0f);
    for (int i = 0; i < 200000; ++i) {
        ExpectSameAsRemainder(heading(random) - yaw(random));
        ExpectSameAsRemainder(any(random));
    }
}

}  // namespace
}  // namespace zorvic::platform
