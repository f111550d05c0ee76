#include "app/SimCommand.h"

#include <gmock/gmock.h>
#include <signal.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "LocalHttpServer.h"
#include "RunProgram.h"
#include "TestSupport.h"
#include "platform/DateText.h"
#include "platform/SqliteKeyValueStore.h"

namespace zorvic::app {
namespace {

using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

struct SimResult {
    int exitCode;
    json summary;
    std::string err;
};

class SimCommandTest : public ::testing::Test {
protected:
    SimResult Run(SimRequest request) {
        if (request.configPath.empty()) request.configPath = dir / "absent-config.json";
        std::ostringstream out;
        std::ostringstream err;
        const int code = RunSimCommand(request, out, err);
        json summary = out.str().empty() ? json() : json::parse(out.str());
        return {code, summary, err.str()};
    }

    static json WithoutWallTime(json summary) {
        summary.erase("wallSeconds");
        return summary;
    }

    testing::TempDir dir;
};

TEST_F(SimCommandTest, FreshSaveRunsAMinuteAndSummarises) {
    SimRequest request;
    request.seconds = 60;
    const SimResult result = Run(request);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.summary["frames"], 3600);
    EXPECT_EQ(result.summary["simulatedSeconds"], 60.0);
    EXPECT_EQ(result.summary["startTime"], "2026-01-01T00:00:00Z");
    EXPECT_EQ(result.summary["endTime"], "2026-01-01T00:01:00Z");
    EXPECT_THAT(result.summary["scenes"], ElementsAre("start", "main", "world"));
    // The hero works from the first minute: nodes fall, no enemy is in the start zone.
    const json& counters = result.summary["counters"];
    EXPECT_GT(counters["choppedTrees"].get<int>() + counters["choppedStones"].get<int>(), 0) << counters;
    EXPECT_EQ(counters["killedWolfs"], 0);
    EXPECT_EQ(result.summary["interrupted"], false);
    EXPECT_EQ(result.summary["clockCheck"]["performed"], false);
    EXPECT_GE(result.summary["wallSeconds"].get<double>(), 0.0);
}

TEST_F(SimCommandTest, SameSeedAndSaveGiveTheSameSummary) {
    SimRequest first;
    first.seconds = 5;
    first.savePath = dir / "base.db";
    ASSERT_EQ(Run(first).exitCode, 0);
    std::filesystem::copy_file(dir / "base.db", dir / "a.db");
    std::filesystem::copy_file(dir / "base.db", dir / "b.db");

    SimRequest request;
    request.seconds = 30;
    request.seed = 7;
    request.startTime = "2026-05-01T08:00:00Z";
    request.savePath = dir / "a.db";
    const SimResult a = Run(request);
    request.savePath = dir / "b.db";
    const SimResult b = Run(request);
    ASSERT_EQ(a.exitCode, 0) << a.err;
    EXPECT_EQ(WithoutWallTime(a.summary), WithoutWallTime(b.summary));
    EXPECT_EQ(a.summary["seed"], 7);
    EXPECT_EQ(a.summary["endTime"], "2026-05-01T08:00:30Z");
}

TEST_F(SimCommandTest, BadDataStopsStartUpWithOneMessageAndExitTwo) {
    std::filesystem::create_directories(dir / "data" / "scenes");
    std::ofstream(dir / "data" / "scenes" / "start.json")
        << R"({"objects": [{"name": "LevelLoader", "behaviours": [{"type": "LevelLoader", "fields": {"mainScene": "main", "worldScene": "world", "ladderDungeonScene": "ladderDungeon"}}]}]})";
    std::ofstream(dir / "data" / "scenes" / "main.json") << R"({"objects": [{"template": "Hero"}]})";
    std::ofstream(dir / "data" / "scenes" / "world.json") << R"({"objects": []})";
    std::ofstream(dir / "data" / "scenes" / "ladderDungeon.json") << R"({"objects": []})";
    SimRequest request;
    request.seconds = 10;
    request.dataDir = dir / "data";
    const SimResult result = Run(request);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(
        result.err,
        "zorvic: data/scenes/main.json: object \"Hero\": /objects/0/template: unknown template \"Hero\"\n");
    EXPECT_TRUE(result.summary.is_null());

    // A start scene that names a missing scene fails before the first frame.
    std::filesystem::remove(dir / "data" / "scenes" / "world.json");
    const SimResult early = Run(request);
    EXPECT_EQ(early.exitCode, 2);
    EXPECT_THAT(early.err, HasSubstr("/objects/0/behaviours/0/fields/worldScene: unknown scene \"world\""));
}

TEST_F(SimCommandTest, BadStartTimeOrSettingsAreRefused) {
    SimRequest request;
    request.seconds = 1;
    request.startTime = "yesterday";
    EXPECT_EQ(Run(request).exitCode, 1);
    request.startTime.clear();
    request.configPath = dir / "config.json";
    std::ofstream(request.configPath) << R"({"clockCheckUrl": 5})";
    const SimResult result = Run(request);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_THAT(result.err, HasSubstr("/clockCheckUrl: expected a string"));
}

TEST_F(SimCommandTest, SpeedCheckComparesTheFakeClockWithTheServer) {
    testing::LocalHttpServer http;
    const std::int64_t serverTime = *platform::DateText::ParseIso8601("2026-05-01T08:00:00Z");
    http.server().set_keep_alive_max_count(1);
    http.server().Get("/", [&](const httplib::Request&, httplib::Response& response) {
        response.set_header("date", platform::DateText::FormatHttpDate(serverTime));
        response.set_content("ok", "text/plain");
    });
    http.Start();
    std::ofstream(dir / "config.json") << json{{"clockCheckUrl", http.Url("/")}}.dump();

    SimRequest request;
    request.seconds = 3;
    request.speedCheck = true;
    request.configPath = dir / "config.json";
    const std::pair<const char*, bool> cases[] = {
        {"2026-05-01T08:04:59Z", true}, {"2026-05-01T08:05:00Z", false}, {"2026-05-01T07:55:01Z", true}};
    for (const auto& [start, validated] : cases) {
        SCOPED_TRACE(start);
        request.startTime = start;
        const SimResult result = Run(request);
        ASSERT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.summary["clockCheck"]["performed"], true);
        EXPECT_EQ(result.summary["clockCheck"]["validated"], validated);
    }
}

TEST_F(SimCommandTest, TerminationQuitsProperlyFlushesAndSaysSo) {
    SimRequest request;
    request.seconds = 1e7;
    request.savePath = dir / "save.db";
    std::thread stopper([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        kill(getpid(), SIGTERM);
    });
    const SimResult result = Run(request);
    stopper.join();
    EXPECT_EQ(result.exitCode, 128 + SIGTERM);
    EXPECT_EQ(result.summary["interrupted"], true);
    EXPECT_LT(result.summary["frames"].get<std::int64_t>(), 600'000'000);
    auto store = platform::SqliteKeyValueStore::Open(dir / "save.db");
    EXPECT_EQ(store->GetString("isValidated", ""), "False");
}

TEST(SimProgramTest, TheProgramPrintsItsSummaryAndExitsZero) {
    const auto result = testing::RunZorvic({"sim", "--seconds", "60"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const json summary = json::parse(result.out);
    EXPECT_EQ(summary["frames"], 3600);
}

}  // namespace
}  // namespace zorvic::app
