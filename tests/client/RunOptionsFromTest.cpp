/*
 * Turns play options into run options and checks the result: a steering script read from JSON, a
 * frame limit, a window size and a start time. A refused option gives an empty result and puts the
 * reason in the error string, so callers must test the result before using it.
 */
#include "client/RunOptionsFrom.h"

#include <gtest/gtest.h>

#include <fstream>

#include "TestSupport.h"

namespace zorvic::client {
namespace {

TEST(RunOptionsFromTest, InputFileBecomesAScriptOverGameTime) {
    testing::TempDir dir;
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is read.
    std::ofstream(dir / "walk.json")
        << R"([{"from": 0, "to": 1, "x": 1, "y": 0}, {"from": 2, "to": 3, "x": 0, "y": -1}])";
    app::PlayOptions play;
    play.inputFile = dir / "walk.json";
    play.seconds = 4.0;
    std::string error;
    const auto run = RunOptionsFrom(play, error);
    ASSERT_TRUE(run) << error;
    ASSERT_TRUE(run->script);
    EXPECT_EQ(run->script(0.5), glm::vec2(1, 0));
    // 1.5 lies in the gap between the two entries, where nothing steers.
    EXPECT_EQ(run->script(1.5), glm::vec2(0, 0));
    EXPECT_EQ(run->script(2.5), glm::vec2(0, -1));
    // 4 seconds at 60 frames each.
    EXPECT_EQ(run->FrameLimit(), 240);
}

TEST(RunOptionsFromTest, BadInputFilesAreRefusedWithTheirReason) {
    testing::TempDir dir;
    std::ofstream(dir / "bad.json") << R"([{"from": 0, "to": "soon"}])";
    app::PlayOptions play;
    play.inputFile = dir / "bad.json";
    std::string error;
    EXPECT_FALSE(RunOptionsFrom(play, error));
    // The message must name the file so that the player can tell which input was refused.
    EXPECT_NE(error.find("bad.json"), std::string::npos) << error;
    play.inputFile = dir / "missing.json";
    EXPECT_FALSE(RunOptionsFrom(play, error));
    EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
}

TEST(RunOptionsFromTest, WithoutLimitsTheRunIsOpenEnded) {
    std::string error;
    const auto run = RunOptionsFrom({}, error);
    ASSERT_TRUE(run);
    EXPECT_FALSE(run->Timed());
    app::PlayOptions shot;
    shot.screenshot = "a.png";
    EXPECT_EQ(RunOptionsFrom(shot, error)->FrameLimit(), 120);  // a screenshot alone plays two seconds
}

TEST(RunOptionsFromTest, SizeAndStartTimeOfATimedRun) {
    std::string error;
    const auto plain = RunOptionsFrom({}, error);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->size, glm::ivec2(1280, 720));
    EXPECT_EQ(plain->startTime, 1767225600);  // 2026-01-01T00:00:00Z, as sim starts

    app::PlayOptions play;
    play.seconds = 1.0;
    play.size = "800x600";
    play.startTime = "2026-03-01T12:00:00Z";
    const auto run = RunOptionsFrom(play, error);
    ASSERT_TRUE(run) << error;
    EXPECT_EQ(run->size, glm::ivec2(800, 600));
    // 59 days and 12 hours after the default start: 1767225600 + 5140800.
    EXPECT_EQ(run->startTime, 1772366400);

    // Most of these are malformed, but 639x360 is well formed and still refused, so there is a
    // smallest size as well as a format.
    for (const char* bad : {"800", "800x600x2", "x600", "639x360", "800 x 600px"}) {
        play.size = bad;
        EXPECT_FALSE(RunOptionsFrom(play, error)) << bad;
        EXPECT_NE(error.find("--size"), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace zorvic::client
