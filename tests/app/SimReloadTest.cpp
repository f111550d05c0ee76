// A save played by the autoplayer through the built program, then a restart on
// it: the run merges three equal pieces, wears and upgrades, buys medal levels,
// and what the save holds after the restart equals what it held before, apart
// from the keys that follow the clock.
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

class SimReloadTest : public ::testing::Test {
protected:
    json Run(std::vector<std::string> arguments) {
        arguments.insert(arguments.end(), {"--save", save.string()});
        // Never the settings of whoever runs the tests.
        if (arguments.front() == "sim")
            arguments.insert(arguments.end(), {"--config", (dir / "config.json").string()});
        const testing::ProgramResult result = testing::RunZorvic(arguments);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        if (result.exitCode != 0) return json();
        return arguments.front() == "sim" ? json::parse(result.out) : json::parse(result.out)["entries"];
    }

    // What the save holds, without the keys that follow the clock: the play
    // time, the last refreshes, refills and timers, the spawners' check points.
    json Lasting() {
        json entries = Run({"save", "export"});
        for (auto it = entries.begin(); it != entries.end();) {
            const std::string& key = it.key();
            const bool clock = key == "playTime" || key.ends_with("lastRefresh") ||
                               key.ends_with("_lastRefill") || key.ends_with("_timer") ||
                               key.ends_with("_checkPointTime") || key.starts_with("DropStreamLastRefresh_");
            it = clock ? entries.erase(it) : std::next(it);
        }
        return entries;
    }

    void SetUp() override { std::ofstream(dir / "config.json") << "{}"; }

    testing::TempDir dir;
    std::filesystem::path save = dir / "save.db";
};

std::string Helmet(int rarity, int level, bool worn) {
    return json{{"itemType", 2},     {"itemClassType", 0},       {"rarity", rarity},
                {"isEquiped", worn}, {"level", level},           {"maxLevel", 10 + 30 * rarity},
                {"configType", 2},   {"wrappers", json::array()}}
        .dump();
}

// Long enough to walk to the merge house, the Medal Hall and the bag, short
// enough for the sanitizers (some forty times slower).
constexpr int kRunSeconds = 150;

TEST_F(SimReloadTest, WhatTheAutoplayerMergedBoughtAndUpgradedIsKeptExactlyOverARestart) {
    {
        auto store = platform::SqliteKeyValueStore::Open(save);
        for (const char* built : {"Training BaseisBuilded", "Merge HouseisBuilded", "Medal HallisBuilded"})
            store->SetString(built, "True");
        store->SetString("BronzeIgnot", "1000");
        store->SetString("MoonEssence", "500");
        store->SetString("Gold", "5000");
        // A worn helmet, three plain ones to merge and one to wear instead once merged.
        store->SetString("inventory_equipables", Helmet(1, 2, true) + "/" + Helmet(0, 3, false) + "/" +
                                                     Helmet(0, 1, false) + "/" + Helmet(0, 1, false));
        store->Flush();
    }
    const json summary = Run({"sim", "--seconds", std::to_string(kRunSeconds), "--seed", "1"});
    ASSERT_FALSE(summary.is_null());
    std::vector<std::string> did;
    for (const json& action : summary["autoplayer"]["actions"]) did.push_back(action["did"]);
    using ::testing::Contains;
    using ::testing::StartsWith;
    EXPECT_THAT(did, Contains(StartsWith("merged three Common Helmet into one Uncommon ")));
    EXPECT_THAT(did, Contains(StartsWith("bought a Bronze medal level: ")));
    EXPECT_THAT(did, Contains(StartsWith("upgraded ")));
    const json& equipped = summary["inventory"]["equipped"];
    ASSERT_EQ(equipped.size(), 1u) << equipped;
    EXPECT_GT(equipped[0]["level"].get<int>(), 2) << equipped;

    const json before = Lasting();
    // The medals of the summary are the levels the save holds.
    int bronze = 0;
    for (const auto& [key, value] : before.items()) {
        if (key.ends_with("Bronze")) bronze += value.get<int>();
    }
    EXPECT_GE(bronze, 1);
    EXPECT_EQ(summary["medals"]["Bronze"], bronze);
    EXPECT_EQ(before["bronzeBought"], bronze);

    // The restart: the game comes up where the run stopped, and nobody plays.
    std::ofstream(dir / "still.json") << "[]";
    const std::int64_t stopped = *platform::DateText::ParseIso8601(summary["endTime"].get<std::string>());
    ASSERT_FALSE(Run({"sim", "--seconds", "0.05", "--seed", "1", "--start-time",
                      platform::DateText::FormatIso8601(stopped), "--input", (dir / "still.json").string()})
                     .is_null());
    const json after = Lasting();
    EXPECT_EQ(after, before) << "differs: " << json::diff(before, after).dump();
}

}  // namespace
}  // namespace zorvic::app
