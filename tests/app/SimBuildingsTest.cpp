// The buildings through the built program: a fresh save played by the
// autoplayer builds, trains and opens the first zone at the pace the prices
// are meant for, and a save with a built mine left closed for half an hour
// holds what the mine made meanwhile on its first frame, with the "while you
// were away" report.
#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "RunProgram.h"
#include "TestSupport.h"
#include "platform/base/DateText.h"
#include "platform/store/SqliteKeyValueStore.h"

namespace zorvic::app {
namespace {

using nlohmann::json;

class SimBuildingsTest : public ::testing::Test {
protected:
    json Sim(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "sim");
        // Never the settings of whoever runs the tests.
        std::ofstream(dir / "config.json") << "{}";
        for (const std::string& extra :
             {std::string("--save"), save.string(), std::string("--config"), (dir / "config.json").string()})
            arguments.push_back(extra);
        const testing::ProgramResult result = testing::RunZorvic(arguments);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        if (result.exitCode != 0) return json();
        return json::parse(result.out);
    }

    // When the autoplayer first did something that starts with what, in game seconds; -1 never.
    static double FirstTime(const json& summary, const std::string& what) {
        for (const json& action : summary["autoplayer"]["actions"]) {
            if (action["did"].get<std::string>().starts_with(what)) return action["at"].get<double>();
        }
        return -1;
    }

    testing::TempDir dir;
    std::filesystem::path save = dir / "save.db";
};

// Under the sanitizers the game runs some forty times slower: three quarters
// of an hour would outrun the test's time, so there the run stops at five
// minutes, after the base and the first training.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kPaceSeconds = 300;
#else
constexpr int kPaceSeconds = 2700;
#endif

TEST_F(SimBuildingsTest, AFreshSaveBuildsTheBaseAMineAndTheFirstBridgeAtThePaceThePricesAreMeantFor) {
    const json summary = Sim({"--seconds", std::to_string(kPaceSeconds), "--seed", "1"});
    ASSERT_FALSE(summary.is_null());
    const json& buildings = summary["buildings"];
    ASSERT_TRUE(buildings.contains("Training Base")) << buildings;
    EXPECT_EQ(buildings["Training Base"]["built"], true);
    for (const auto& [name, mine] : summary["mines"].items()) {
        EXPECT_LE(mine["stock"].get<double>(), mine["capacity"].get<double>()) << name;
    }
    // The pace a new player can keep: the base in the first ten minutes, the
    // first bridge within the hour, and over it at once.
    const double base = FirstTime(summary, "built Training Base");
    EXPECT_GE(base, 0);
    EXPECT_LE(base, 600);
    EXPECT_GT(FirstTime(summary, "trained "), base);
    if (kPaceSeconds < 2700) return;
    int mines = 0;
    for (const auto& [name, building] : buildings.items()) {
        if (building["built"].get<bool>()) mines += summary["mines"].contains(name) ? 1 : 0;
    }
    EXPECT_GE(mines, 1) << buildings;
    for (const char* name : {"Wood Mine", "Stone Mine"}) {
        // The special mines start at nothing until their first income level is bought.
        if (buildings[name]["built"].get<bool>()) {
            EXPECT_GT(summary["mines"][name]["income"].get<double>(), 0) << name;
        }
    }
    const double bridge = FirstTime(summary, "built Bridge to Zone 1");
    EXPECT_GT(bridge, base);
    EXPECT_LE(bridge, 3600);
    EXPECT_EQ(buildings["Bridge to Zone 1"]["built"], true);
    // Crossed: the hero stood on the far bank, in zone 1.
    EXPECT_GT(FirstTime(summary, "crossed Bridge to Zone 1"), bridge);
}

TEST_F(SimBuildingsTest, AMineLeftClosedForHalfAnHourHoldsWhatItMadeOnItsFirstFrame) {
    const std::int64_t closed = *platform::DateText::ParseIso8601("2026-01-01T00:00:00Z");
    {
        // Built earlier, at income level 4 (40 a hour), empty when the game closed.
        auto store = platform::SqliteKeyValueStore::Open(save);
        store->SetString("Wood MineisBuilded", "True");
        store->SetInt("MineIncomeWood Mine", 4);
        store->SetString("Wood MineminedResources", "5");
        store->SetString("Wood MinelastRefresh", std::to_string(closed));
        store->Flush();
    }
    std::ofstream(dir / "still.json") << "[]";
    const json summary = Sim({"--seconds", "0.5", "--seed", "1", "--start-time", "2026-01-01T00:30:00Z",
                              "--input", (dir / "still.json").string()});
    ASSERT_FALSE(summary.is_null());
    const json& mine = summary["mines"]["Wood Mine"];
    EXPECT_DOUBLE_EQ(mine["income"].get<double>(), 40);
    // 20 more for the half hour, and the fraction of a second the run itself lasted.
    EXPECT_NEAR(mine["stock"].get<double>(), 5 + 20, 40.0 / 3600);
    const json& away = summary["away"];
    EXPECT_EQ(away["shown"], true);
    EXPECT_EQ(away["seconds"], 1800);
    EXPECT_NEAR(away["mines"]["Wood Mine"]["gain"].get<double>(), 20, 1e-3);
    EXPECT_EQ(away["mines"]["Wood Mine"]["full"], false);
}

}  // namespace
}  // namespace zorvic::app
