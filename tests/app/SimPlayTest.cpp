// Play through the built program: on a fresh save the hero harvests and
// fights the start zone's weak groups by itself, a second run on that save goes
// on where the first stopped, the stumps it left wait out their respawn time
// on the fake clock, and the groups come back with the members their saved
// counts say.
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

TEST_F(SimPlayTest, TenMinutesOnAFreshSaveFillTheWalletWithWoodStoneAndGold) {
    const json summary = Sim({"--seconds", "600", "--seed", "1", "--input", Still()});
    ASSERT_FALSE(summary.is_null());
    EXPECT_GT(summary["wallet"]["Wood"].get<double>(), 0);
    EXPECT_GT(summary["wallet"]["Stone"].get<double>(), 0);
    EXPECT_GT(summary["counters"]["choppedTrees"].get<int>(), 0);
    EXPECT_GT(summary["counters"]["choppedStones"].get<int>(), 0);
    // The start zone's pups come by within the first minutes and pay gold, and
    // their experience lifts the hero's level: every kill there pays 5 to 8
    // (trees and stones none). Experience earned = every finished level's need
    // plus what is collected now.
    const int kills = summary["kills"];
    EXPECT_GT(kills, 0);
    EXPECT_EQ(summary["kills"], summary["counters"]["killedWolfs"]);
    EXPECT_GT(summary["wallet"]["Gold"].get<double>(), 0);
    const int level = summary["hero"]["level"];
    EXPECT_GE(level, 2);
    const double needs[] = {50, 80, 120, 200, 300, 400, 500, 700, 900, 1200};
    double earned = summary["hero"]["exp"].get<double>();
    for (int l = 1; l < level; ++l) earned += needs[l - 1];
    EXPECT_GE(earned, 5.0 * kills);
    EXPECT_LE(earned, 8.0 * kills);
    EXPECT_EQ(summary["enemies"].size(), 4u);
    for (const char* zone : {"1", "2", "3"}) EXPECT_EQ(summary["enemies"][zone], 0) << zone;
    EXPECT_EQ(summary["hero"]["alive"], true);
    EXPECT_GT(summary["hero"]["health"].get<double>(), 0);
    EXPECT_EQ(summary["endTime"], "2026-01-01T00:10:00Z");
}

TEST_F(SimPlayTest, ASecondRunStartsWhereTheHeroStoodAndCountsOn) {
    const json first = Sim({"--seconds", "300", "--seed", "1", "--input", WalkAway()});
    ASSERT_FALSE(first.is_null());
    ASSERT_GT(Distance(first["hero"]["position"], json{0, 0, 0}), 1.0) << first["hero"];

    const json second =
        Sim({"--seconds", "150", "--seed", "1", "--start-time", first["endTime"].get<std::string>(),
             "--input", Still()});
    ASSERT_FALSE(second.is_null());
    EXPECT_LT(Distance(second["hero"]["startPosition"], first["hero"]["position"]), 1e-4) << second["hero"];
    // It plays on by itself there, and everything adds to what the first run left.
    for (const char* counter : {"choppedTrees", "choppedStones", "killedWolfs"}) {
        EXPECT_GE(second["counters"][counter].get<int>(), first["counters"][counter].get<int>()) << counter;
    }
    const auto total = [](const json& summary) {
        return summary["counters"]["choppedTrees"].get<int>() + summary["counters"]["choppedStones"].get<int>() +
               summary["counters"]["killedWolfs"].get<int>();
    };
    EXPECT_GT(total(second), total(first));
    const auto wealth = [](const json& summary) {
        return summary["wallet"]["Wood"].get<double>() + summary["wallet"]["Stone"].get<double>() +
               summary["wallet"]["Gold"].get<double>();
    };
    EXPECT_GT(wealth(second), wealth(first));
    EXPECT_GE(second["hero"]["level"].get<int>(), first["hero"]["level"].get<int>());
    if (second["hero"]["level"] == first["hero"]["level"]) {
        EXPECT_GE(second["hero"]["exp"].get<double>(), first["hero"]["exp"].get<double>());
    }
}

// Coming back half an hour later, every group near the hero stands with as
// many members as its saved count says; the others wait for it.
TEST_F(SimPlayTest, ASecondRunHalfAnHourLaterShowsEveryGroupAsItsSavedCountSays) {
    const json first = Sim({"--seconds", "300", "--seed", "1", "--input", Still()});
    ASSERT_FALSE(first.is_null());
    const auto end = platform::DateText::ParseIso8601(first["endTime"].get<std::string>());
    ASSERT_TRUE(end);
    const json second =
        Sim({"--seconds", "3", "--seed", "1", "--start-time", platform::DateText::FormatIso8601(*end + 1800),
             "--input", Still()});
    ASSERT_FALSE(second.is_null());
    ASSERT_EQ(second["spawners"].size(), first["spawners"].size());
    int near = 0;
    for (std::size_t i = 0; i < second["spawners"].size(); ++i) {
        const json& group = second["spawners"][i];
        SCOPED_TRACE(group.dump());
        EXPECT_EQ(group["spawner"], first["spawners"][i]["spawner"]);
        EXPECT_GE(group["countEnemies"].get<int>(), 0);
        EXPECT_LE(group["countEnemies"].get<int>(), group["amount"].get<int>());
        if (group["inRange"]) {
            ++near;
            EXPECT_EQ(group["alive"], group["countEnemies"]);
        } else {
            EXPECT_EQ(group["alive"], 0);
        }
    }
    EXPECT_GE(near, 2);
}

// A stump grows back once its respawn time has passed since it was used up,
// counted on the wall clock, so also across the time between two runs.
TEST_F(SimPlayTest, StumpsWaitOutTheirRespawnTimeAcrossRuns) {
    // Two minutes: the hero has chopped what stands in reach of the start
    // point before the start zone's groups draw it away, and nothing has
    // grown back yet.
    const json first = Sim({"--seconds", "120", "--seed", "1", "--input", Still()});
    ASSERT_FALSE(first.is_null());
    const json left = first["nodes"]["stumpsAtEnd"];
    ASSERT_FALSE(left.empty()) << "the run should end with nodes chopped in it";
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
