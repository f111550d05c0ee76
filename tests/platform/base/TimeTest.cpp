/*
 * Drives the static frame clock with chosen frame lengths and compares world time with real time.
 */
#include "platform/base/Time.h"

#include <gtest/gtest.h>

namespace zorvic::platform {
namespace {

class TimeTest : public ::testing::Test {
protected:
    // The clock is static state, so it is reset on both sides of each test.
    TimeTest() { Time::Reset(); }
    ~TimeTest() override { Time::Reset(); }
};

TEST_F(TimeTest, ScaledTimeFollowsTimeScaleAndRealTimeDoesNot) {
    Time::BeginFrame(Time::kFixedStep);
    Time::timeScale = 2.0f;
    Time::BeginFrame(Time::kFixedStep);
    Time::timeScale = 0.0f;
    Time::BeginFrame(Time::kFixedStep);

    EXPECT_EQ(Time::frameCount, 3);
    EXPECT_FLOAT_EQ(Time::deltaTime, 0.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime, Time::kFixedStep);
    // The scales 1, 2 and 0 add up to three steps, the same total as real time.
    EXPECT_NEAR(Time::time, 3.0 * Time::kFixedStep, 1e-6);
    EXPECT_NEAR(Time::unscaledTime, 3.0 * Time::kFixedStep, 1e-6);
}

TEST_F(TimeTest, AStalledFrameIsCappedForTheWorldButNotForRealTime) {
    Time::BeginFrame(5.0f);
    EXPECT_FLOAT_EQ(Time::deltaTime, Time::maximumDeltaTime);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime, 5.0f);
}

}  // namespace
}  // namespace zorvic::platform
