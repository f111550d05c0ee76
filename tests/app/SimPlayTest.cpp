// The first slice of play through the built program: the hero harvests on a
// fresh save, and a second run on that save goes on where the first stopped,
// with the stumps it left waiting out their respawn time on the fake clock.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "RunProgram.h"
#include "TestSupport.h"
#include "platform/base/DateText.h"

namespace zorvic::app {
namespace {

using nlohmann::json;

class SimPlayTest : public ::testing::Test {
protected:
    // One run of `zorvic sim` on the test's save; the summary it printed.
    json Sim(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "sim");
        // Never the settings of whoever runs the tests.
        std::ofstream(dir / "config.json") << "{}";
        for (const std::string& extra : {std::string("--save"), (dir / "save.db").string(),
                                         std::string("--config"), (dir / "config.json").string()})
            arguments.push_back(extra);
        const testing::ProgramResult result = testing::RunZorvic(arguments);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        if (result.exitCode != 0) return json();
        return json::parse(result.out);
    }

    // Nobody at the stick: the hero plays by itself, without the autoplayer.
    std::string Still() {
        const auto path = dir / "still.json";
        std::ofstream(path) << "[]";
        return path.string();
    }

    // Walks from the start point up to the clearing around (3.5, 8.5), then
    // lets go of the stick.
    std::string WalkAway() {
        const auto path = dir / "walk.json";
        std::ofstream(path)
            << R"([{"from": 0, "to": 3, "x": 0, "y": 1}, {"from": 3, "to": 4.25, "x": 1, "y": 0}])";
        return path.string();
    }

    static double Distance(const json& a, const json& b) {
        double sum = 0;
        for (int i = 0; i < 3; ++i) sum += std::pow(a[i].get<double>() - b[i].get<double>(), 2);
        return std::sqrt(sum);
    }

    testing::TempDir dir;
};

TEST_F(SimPlayTest, TenMinutesOnAFreshSaveFillTheWalletWithWoodAndStone) {
    const json summary = Sim({"--seconds", "600", "--seed", "1", "--input", Still()});
    ASSERT_FALSE(summary.is_null());
    EXPECT_GT(summary["wallet"]["Wood"].get<double>(), 0);
    EXPECT_GT(summary["wallet"]["Stone"].get<double>(), 0);
    EXPECT_GT(summary["counters"]["choppedTrees"].get<int>(), 0);
    EXPECT_GT(summary["counters"]["choppedStones"].get<int>(), 0);
    EXPECT_EQ(summary["hero"]["alive"], true);
    EXPECT_GT(summary["hero"]["health"].get<double>(), 0);
    EXPECT_EQ(summary["endTime"], "2026-01-01T00:10:00Z");
}

TEST_F(SimPlayTest, ASecondRunStartsWhereTheHeroStoodAndCountsOn) {
    const json first = Sim({"--seconds", "600", "--seed", "1", "--input", WalkAway()});
    ASSERT_FALSE(first.is_null());
    ASSERT_GT(Distance(first["hero"]["position"], json{0, 0, 0}), 5.0) << first["hero"];

    const json second = Sim({"--seconds", "300", "--seed", "1", "--start-time",
                             first["endTime"].get<std::string>(), "--input", Still()});
    ASSERT_FALSE(second.is_null());
    EXPECT_LT(Distance(second["hero"]["startPosition"], first["hero"]["position"]), 1e-4) << second["hero"];
    // It harvests there by itself, and everything adds to what the first run left.
    for (const char* counter : {"choppedTrees", "choppedStones"}) {
        EXPECT_GE(second["counters"][counter].get<int>(), first["counters"][counter].get<int>()) << counter;
    }
    EXPECT_GT(second["counters"]["choppedTrees"].get<int>() + second["counters"]["choppedStones"].get<int>(),
              first["counters"]["choppedTrees"].get<int>() + first["counters"]["choppedStones"].get<int>());
    EXPECT_GT(second["wallet"]["Wood"].get<double>() + second["wallet"]["Stone"].get<double>(),
              first["wallet"]["Wood"].get<double>() + first["wallet"]["Stone"].get<double>());
    EXPECT_EQ(second["hero"]["level"], first["hero"]["level"]);
    EXPECT_EQ(second["hero"]["exp"], first["hero"]["exp"]);
}

// A stump grows back once its respawn time has passed since it was used up,
// counted on the wall clock, so also across the time between two runs.
TEST_F(SimPlayTest, StumpsWaitOutTheirRespawnTimeAcrossRuns) {
    const json first = Sim({"--seconds", "600", "--seed", "1", "--input", Still()});
    ASSERT_FALSE(first.is_null());
    const json left = first["nodes"]["stumpsAtEnd"];
    ASSERT_FALSE(left.empty()) << "the run should end with nodes chopped in its last minutes";
    std::filesystem::copy_file(dir / "save.db", dir / "after-first.db");

    // When each stump is due, from what the first run reports of it.
    std::vector<std::int64_t> due;
    for (const json& stump : left) {
        const auto exhausted = platform::DateText::ParseIso8601(stump["exhaustedAt"].get<std::string>());
        ASSERT_TRUE(exhausted) << stump;
        due.push_back(*exhausted + static_cast<std::int64_t>(std::ceil(stump["respawnTime"].get<double>())));
    }
    const std::int64_t end = *platform::DateText::ParseIso8601(first["endTime"].get<std::string>());
    const std::int64_t earliest = *std::min_element(due.begin(), due.end());
    const std::int64_t latest = *std::max_element(due.begin(), due.end());
    ASSERT_GT(earliest, end) << "a stump past its time would have grown back in the first run";

    // Straight on (every stump still waits), a second before the first is due,
    // when the first is due, and when the last is.
    for (const std::int64_t start : {end, earliest - 1, earliest, latest}) {
        SCOPED_TRACE(platform::DateText::FormatIso8601(start));
        std::filesystem::copy_file(dir / "after-first.db", dir / "save.db",
                                   std::filesystem::copy_options::overwrite_existing);
        const json next = Sim({"--seconds", "1", "--seed", "1", "--start-time",
                               platform::DateText::FormatIso8601(start), "--input", Still()});
        ASSERT_FALSE(next.is_null());
        json expected = json::array();
        for (std::size_t i = 0; i < left.size(); ++i) {
            if (due[i] > start) expected.push_back(left[i]);
        }
        EXPECT_EQ(next["nodes"]["stumpsAtStart"], expected);
    }
}

}  // namespace
}  // namespace zorvic::app
