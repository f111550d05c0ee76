/*
 * Feeds in a few frame times with one half-second outlier and checks that the medians shrug it
 * off: sorted, the first five are 0.010, 0.010, 0.010, 0.012 and 0.500, so the middle one gives
 * 100 frames a second.
 */
#include "client/FrameStats.h"

#include <gtest/gtest.h>

namespace zorvic::client {
namespace {

TEST(FrameStatsTest, MediansResistOutliers) {
    FrameStats stats;
    EXPECT_EQ(stats.FramesPerSecond(), 0.0);
    for (double frame : {0.010, 0.010, 0.500, 0.010, 0.012}) stats.Add(frame, frame / 10.0);
    EXPECT_DOUBLE_EQ(stats.MedianFrameSeconds(), 0.010);
    EXPECT_DOUBLE_EQ(stats.FramesPerSecond(), 100.0);
    EXPECT_NEAR(stats.LogicShare(), 0.1, 1e-12);
    stats.Add(0.012, 0.0);
    EXPECT_DOUBLE_EQ(stats.MedianFrameSeconds(), 0.011);  // even count: mean of the middle two
    EXPECT_NE(stats.Summary().find("frames 6"), std::string::npos);
}

}  // namespace
}  // namespace zorvic::client
