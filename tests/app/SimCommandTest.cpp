/*
 * Runs simulated games without a window and checks the exit code, the JSON summary and the error
 * text of each. Most tests call RunSimCommand inside the test process through SimCommandTest::Run,
 * which collects both output streams; the last two start the built program. Saves, settings and
 * input files lie in the test's own folder, and a test passes state from one run to the next by
 * giving both the same save. In the signal tests a second thread signals the whole process while
 * the run occupies the test's own thread.
 */
#include "app/SimCommand.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "FullDisk.h"
#include "LocalHttpServer.h"
#include "RunProgram.h"
#include "TestSupport.h"
#include "platform/base/DateText.h"
#include "platform/store/SqliteKeyValueStore.h"

namespace zorvic::app {
namespace {

using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// What one run left behind. The summary is null when the run printed nothing, which is how tests
// see that it was refused or failed to start.
struct SimResult {
    int exitCode;
    json summary;
    std::string err;
};

class SimCommandTest : public ::testing::Test {
protected:
    // Takes the request by value, so the settings path filled in here does not appear in the
    // caller's request.
    SimResult Run(SimRequest request) {
        if (request.configPath.empty()) {
            // Never the settings of whoever runs the tests.
            request.configPath = dir / "default-config.json";
            // The stream is a temporary and closes at the end of the statement, so the file is
            // complete before the run reads it. The input files below are written the same way.
            std::ofstream(request.configPath) << "{}";
        }
        std::ostringstream out;
        std::ostringstream err;
        const int code = RunSimCommand(request, out, err);
        // Parsing throws on text that is not JSON, so anything else printed among the summary
        // fails the test.
        json summary = out.str().empty() ? json() : json::parse(out.str());
        return {code, summary, err.str()};
    }

    // The real time a run took differs each time, even when everything simulated is the same.
    static json WithoutWallTime(json summary) {
        summary.erase("wallSeconds");
        return summary;
    }

    testing::TempDir dir;
};

TEST_F(SimCommandTest, FreshSaveRunsAMinuteAndSummarises) {
    SimRequest request;
    request.seconds = 60;
    // Nobody at the stick: no autoplayer either.
    request.inputFile = dir / "still.json";
    std::ofstream(request.inputFile) << "[]";
    const SimResult result = Run(request);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // 60 seconds at 60 frames a second.
    EXPECT_EQ(result.summary["frames"], 3600);
    EXPECT_EQ(result.summary["simulatedSeconds"], 60.0);
    EXPECT_EQ(result.summary["startTime"], "2026-01-01T00:00:00Z");
    EXPECT_EQ(result.summary["endTime"], "2026-01-01T00:01:00Z");
    EXPECT_THAT(result.summary["scenes"], ElementsAre("start", "main", "world"));
    EXPECT_EQ(result.summary["interrupted"], false);

    // Playing by itself, the hero chops what stands in reach of the start
    // point; every start-zone node pays 10 at the starting drop rates, and
    // nothing regrows within a minute.
    const json& counters = result.summary["counters"];
    EXPECT_EQ(counters["killedWolfs"], 0);
    const int trees = counters["choppedTrees"];
    const int stones = counters["choppedStones"];
    EXPECT_GT(trees, 0);
    EXPECT_GT(stones, 0);
    EXPECT_EQ(result.summary["wallet"]["Wood"], 10.0 * trees);
    EXPECT_EQ(result.summary["wallet"]["Stone"], 10.0 * stones);
    EXPECT_EQ(result.summary["wallet"]["Gold"], 0.0);
    EXPECT_EQ(result.summary["wallet"].size(), 23u);
    EXPECT_EQ(result.summary["nodes"]["count"], 114);
    EXPECT_EQ(result.summary["nodes"]["stumpsAtStart"], json::array());
    // Each chopped node leaves one stump, and none has regrown by the end, so the two counts must
    // agree.
    EXPECT_EQ(result.summary["nodes"]["stumpsAtEnd"].size(), static_cast<std::size_t>(trees + stones));
    // The health expected below is 50 + 0.25 * 60 = 65. The tolerance of 0.5 equals two seconds of
    // regeneration.
    const json& hero = result.summary["hero"];
    EXPECT_EQ(hero["alive"], true);
    EXPECT_EQ(hero["level"], 1);
    EXPECT_EQ(hero["exp"], 0.0);  // start-zone nodes give no experience
    // Half of Health at the start, and the training base's level-0 regeneration of 0.25 a second.
    EXPECT_NEAR(hero["health"].get<double>(), 50.0 + 0.25 * 60, 0.5);
    EXPECT_EQ(hero["startPosition"], (json{0.0, 0.0, 0.0}));
    EXPECT_EQ(hero["position"], hero["startPosition"]);  // nothing in reach needs a walk
    // The start zone's groups are out, no one has fought yet; the zones
    // beyond the water wait for the hero.
    EXPECT_EQ(result.summary["kills"], 0);
    EXPECT_EQ(result.summary["deaths"], 0);
    EXPECT_GT(result.summary["enemies"]["0"].get<int>(), 0);
    for (const char* zone : {"1", "2", "3"}) EXPECT_EQ(result.summary["enemies"][zone], 0) << zone;
    EXPECT_EQ(result.summary["spawners"].size(), 17u);
    // speedCheck is off in this request. "not asked" keeps that apart from a check that was tried
    // and got no reply.
    EXPECT_EQ(result.summary["clockCheck"]["performed"], false);
    EXPECT_EQ(result.summary["clockCheck"]["outcome"], "not asked");
    EXPECT_GE(result.summary["wallSeconds"].get<double>(), 0.0);
}

TEST_F(SimCommandTest, SameSeedAndSaveGiveTheSameSummary) {
    SimRequest first;
    first.seconds = 5;
    first.savePath = dir / "base.db";
    // A run writes to its save, so two runs on one file would start from different states. This
    // first run makes a save with some play in it, and each compared run gets its own copy.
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
    // Compares the entire summary, so anything random or timed that bypasses the seed and the
    // simulated clock would show up here.
    EXPECT_EQ(WithoutWallTime(a.summary), WithoutWallTime(b.summary));
    EXPECT_EQ(a.summary["seed"], 7);
    EXPECT_EQ(a.summary["endTime"], "2026-05-01T08:00:30Z");
}

TEST_F(SimCommandTest, BadDataStopsStartUpWithOneMessageAndExitTwo) {
    // A small data folder in which start.json names three other scenes and only main.json is
    // wrong: it uses a template that is not defined.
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
    // Bad data exits with 2, while a bad request or bad settings exit with 1.
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(
        result.err,
        "zorvic: data/scenes/main.json: object \"Hero\": /objects/0/template: unknown template \"Hero\"\n");
    EXPECT_TRUE(result.summary.is_null());

    // A start scene that names a missing scene fails before the first frame.
    std::filesystem::remove(dir / "data" / "scenes" / "world.json");
    // main.json is still wrong, yet the message is now about start.json, so the scene names are
    // checked before the main scene is built.
    const SimResult early = Run(request);
    EXPECT_EQ(early.exitCode, 2);
    EXPECT_THAT(early.err, HasSubstr("/objects/0/behaviours/0/fields/worldScene: unknown scene \"world\""));
}

TEST_F(SimCommandTest, BadStartTimeOrSettingsAreRefused) {
    SimRequest request;
    request.seconds = 1;
    request.startTime = "yesterday";
    EXPECT_EQ(Run(request).exitCode, 1);
    // Cleared so that the second run can fail only on its settings.
    request.startTime.clear();
    request.configPath = dir / "config.json";
    std::ofstream(request.configPath) << R"({"clockCheckUrl": 5})";
    const SimResult result = Run(request);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_THAT(result.err, HasSubstr("/clockCheckUrl: expected a string"));
}

TEST_F(SimCommandTest, AnInputFileSteersTheHeroAndABadOneIsRefused) {
    SimRequest request;
    request.seconds = 3;
    request.inputFile = dir / "input.json";
    // One stretch of input: the stick is held fully up from second 0 to second 1 and let go for
    // the rest of the three seconds.
    std::ofstream(request.inputFile) << R"([{"from": 0, "to": 1, "x": 0, "y": 1}])";
    const SimResult steered = Run(request);
    ASSERT_EQ(steered.exitCode, 0) << steered.err;
    const json& position = steered.summary["hero"]["position"];
    EXPECT_GT(position[2].get<double>(), 2.0);  // a second up the stick, along +z
    EXPECT_NEAR(position[0].get<double>(), 0.0, 1e-4);

    // A press at the very start waits for the game to be up; it used to find
    // no action yet and be dropped.
    std::ofstream(request.inputFile) << "[]";
    // A run of the same length without the press, to give the number of entities to compare with.
    const SimResult still = Run(request);
    std::ofstream(request.inputFile) << R"([{"at": 0, "press": "Drop items"}])";
    const SimResult dropped = Run(request);
    ASSERT_EQ(dropped.exitCode, 0) << dropped.err;
    EXPECT_GT(dropped.summary["entities"].get<int>(), still.summary["entities"].get<int>());

    // One refused input file: its text, the start of the message and another part of it. The
    // default for also lets a row leave it out when naming the file is enough.
    struct Case {
        const char* text;  // nullptr: no file at all
        const char* message;
        const char* also = "bad.json";
    };
    const Case cases[] = {{nullptr, "zorvic sim: --input: cannot read "},
                          {"{\"from\": 0}", "zorvic sim: --input: "},
                          {"[{\"from\": 0, \"to\": 1, \"x\": \"left\"}]", "zorvic sim: --input: "},
                          {"[{\"from\": 0, \"to\": 1, \"x\": 1e400, \"y\": 0}]",
                           "zorvic sim: --input: ", "bad.json: /0/x: number out of range"},
                          // Each of these used to play on: cut to 1, or a log line and no press.
                          {"[{\"from\": 0, \"to\": 1, \"x\": 5}]", "zorvic sim: --input: ",
                           "bad.json: /0/x: must be from -1 to 1, not 5"},
                          {"[{\"at\": 1, \"press\": \"Drop items\"}, {\"at\": 2, \"press\": \"Bogus\"}]",
                           "zorvic sim: --input: ",
                           "bad.json: the press at 2 s names no debug console action: \"Bogus\" (the actions are "
                           "\"Drop items\", \"Drop an item here\")"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(missing)");
        request.inputFile = dir / "bad.json";
        // Clears what the row before wrote, so the row without text finds no file wherever it
        // stands in the table.
        std::filesystem::remove(request.inputFile);
        if (c.text) std::ofstream(request.inputFile) << c.text;
        const SimResult result = Run(request);
        EXPECT_EQ(result.exitCode, 1);
        // Matched at the very start, so nothing may be printed ahead of the refusal.
        EXPECT_THAT(result.err, ::testing::StartsWith(c.message));
        EXPECT_THAT(result.err, HasSubstr(c.also));
        EXPECT_TRUE(result.summary.is_null());
    }
    // Not files at all: /dev/zero used to be read until the system killed the program.
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    for (const std::filesystem::path& file : {std::filesystem::path("/dev/zero"), dir / "pipe", dir.path()}) {
        SCOPED_TRACE(file.string());
        request.inputFile = file;
        const SimResult result = Run(request);
        EXPECT_EQ(result.exitCode, 1);
        // Stops at "is a " because the next word differs between the device, the pipe and the
        // folder.
        EXPECT_THAT(result.err, ::testing::StartsWith("zorvic sim: --input: cannot read " + file.string() + ": is a "));
        EXPECT_THAT(result.err, HasSubstr("not a regular file"));
        EXPECT_TRUE(result.summary.is_null());
    }
}

TEST_F(SimCommandTest, SpeedCheckComparesTheFakeClockWithTheServer) {
    testing::LocalHttpServer http;
    const std::int64_t serverTime = *platform::DateText::ParseIso8601("2026-05-01T08:00:00Z");
    // Each connection serves one request and is then closed, so every run in the loop connects
    // anew.
    http.server().set_keep_alive_max_count(1);
    http.server().Get("/", [&](const httplib::Request&, httplib::Response& response) {
        // The date header is the server's time. It stays fixed at 08:00:00 however long the test
        // takes, so only the start time of the run decides the result.
        response.set_header("date", platform::DateText::FormatHttpDate(serverTime));
        response.set_content("ok", "text/plain");
    });
    http.Start();
    std::ofstream(dir / "config.json") << json{{"clockCheckUrl", http.Url("/")}}.dump();

    SimRequest request;
    request.seconds = 3;
    request.speedCheck = true;
    request.configPath = dir / "config.json";
    // The server stands at 08:00:00. A start 299 seconds ahead passes, 300 seconds ahead fails,
    // and 299 seconds behind passes, so the allowed difference is under five minutes in both
    // directions.
    const std::pair<const char*, bool> cases[] = {
        {"2026-05-01T08:04:59Z", true}, {"2026-05-01T08:05:00Z", false}, {"2026-05-01T07:55:01Z", true}};
    for (const auto& [start, validated] : cases) {
        SCOPED_TRACE(start);
        request.startTime = start;
        const SimResult result = Run(request);
        ASSERT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.summary["clockCheck"]["performed"], true);
        EXPECT_EQ(result.summary["clockCheck"]["outcome"], "answered");
        EXPECT_EQ(result.summary["clockCheck"]["validated"], validated);
    }
    // Nobody at the address: asked, never answered.
    http.Stop();
    // The request still has the last start time of the loop, which passed, so the missing server
    // is the only change. The run itself still succeeds.
    const SimResult result = Run(request);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.summary["clockCheck"]["performed"], false);
    EXPECT_EQ(result.summary["clockCheck"]["outcome"], "no answer");
}

// Sends the signal once the run has its handler in place (on a busy machine a
// fixed delay can land before it and kill the whole test program), and once
// `ready` holds.
std::thread SignalOnceHandled(int signal, std::function<bool()> ready) {
    // ready is moved into the thread, which may still call it after this function has returned.
    // The caller must join the thread: destroying one that is still joinable ends the program.
    return std::thread([signal, ready = std::move(ready)] {
        // When the minute is over the signal goes out regardless, so a test never waits on a
        // condition that does not come true.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        // The word struct is needed because a function has the same name.
        struct sigaction current {};
        // With a null new action, sigaction only reads the current one. As long as that is SIG_DFL
        // no handler is in place, and each of these signals would end the process.
        while (((sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) || !ready()) &&
               std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // Sent to the process and not to one thread, as a signal from a terminal or the system
        // would be.
        kill(getpid(), signal);
    });
}

TEST_F(SimCommandTest, AQuitSignalQuitsProperlyFlushesAndSaysSo) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        SimRequest request;
        // At 60 frames a second this is 600,000,000 frames, far more than the test has time for,
        // so the run can end only by the signal.
        request.seconds = 1e7;
        // A save for each signal. With a shared one, the log of the run before could satisfy the
        // wait too early.
        request.savePath = dir / ("save" + std::to_string(signal) + ".db");
        // Once the game is up and has saved a first time.
        const auto log = request.savePath.string() + "-wal";
        // The path is captured by value because the run uses the request at the same time on
        // another thread. On an error file_size returns the largest possible number, which is also
        // above 0, so the check of ec is what keeps a missing log from counting as ready.
        std::thread stopper = SignalOnceHandled(signal, [log] {
            std::error_code ec;
            return std::filesystem::file_size(log, ec) > 0 && !ec;
        });
        const SimResult result = Run(request);
        stopper.join();
        // The usual shell convention for an end by signal: SIGTERM is 15 and gives 143, SIGINT is
        // 2 and gives 130, SIGHUP is 1 and gives 129.
        EXPECT_EQ(result.exitCode, 128 + signal);
        EXPECT_EQ(result.summary["interrupted"], true);
        // Fewer frames than were asked for, so the run was cut short and did not merely finish
        // with the flag set.
        EXPECT_LT(result.summary["frames"].get<std::int64_t>(), 600'000'000);
        auto store = platform::SqliteKeyValueStore::Open(request.savePath);
        // The fallback is empty, so a missing entry fails as surely as a wrong one.
        EXPECT_EQ(store->GetString("isValidated", ""), "False");
        EXPECT_EQ(store->GetInt("choppedTrees", 0), result.summary["counters"]["choppedTrees"].get<int>())
            << "the save holds the run to its last frame";
        struct sigaction after {};
        sigaction(signal, nullptr, &after);
        // Handlers belong to the whole process. One left in place would also make
        // SignalOnceHandled send its next signal before the next run had set up its own.
        EXPECT_EQ(after.sa_handler, SIG_DFL) << "the handler is taken back";
    }
}

TEST_F(SimCommandTest, AQuitSignalEndsAWaitForTheClockServerAtOnce) {
    // A server that takes the request and never answers: the wait would last
    // the web client's whole time-out of 15 seconds.
    std::atomic<bool> release{false};
    // Set on a thread of the server and read on the signalling thread, hence atomic.
    std::atomic<bool> asked{false};
    testing::LocalHttpServer http;
    http.server().Get("/", [&](const httplib::Request&, httplib::Response& response) {
        asked = true;
        // Bounds the handler by itself, so the server can finish even if release is never set.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!release && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        response.set_content("late", "text/plain");
    });
    http.Start();
    std::ofstream(dir / "config.json") << json{{"clockCheckUrl", http.Url("/")}}.dump();
    SimRequest request;
    request.seconds = 60;
    request.speedCheck = true;
    request.configPath = dir / "config.json";
    // Once the request is out: the server has it.
    std::thread stopper = SignalOnceHandled(SIGTERM, [&asked] { return asked.load(); });
    const SimResult result = Run(request);
    stopper.join();
    // Lets the handler return now instead of at its 30-second deadline.
    release = true;
    EXPECT_EQ(result.exitCode, 128 + SIGTERM);
    // Cut off before any answer: no check was made, and the summary says why.
    EXPECT_EQ(result.summary["clockCheck"]["performed"], false);
    // The third way to have no answer: "not asked" is a run without the check, "no answer" a
    // server that could not be reached.
    EXPECT_EQ(result.summary["clockCheck"]["outcome"], "interrupted");
    EXPECT_EQ(result.summary["clockCheck"]["validated"], false);
    // The bound sits between the two outcomes: a run that stops on the signal ends well before 10
    // seconds, one that waits for the time-out takes at least 15.
    EXPECT_LT(result.summary["wallSeconds"].get<double>(), 10.0) << "ended long before the 15 s time-out";
}

TEST_F(SimCommandTest, TrainedHealthIsKeptWhenTheGameStartsAgain) {
    // The training base comes with the world scene, frames after the hero: a full, trained
    // hero must not be cut down to the untrained maximum meanwhile.
    SimRequest request;
    request.seconds = 1;
    request.inputFile = dir / "still.json";
    std::ofstream(request.inputFile) << "[]";
    request.savePath = dir / "untrained.db";
    // Gives the maximum health of a hero with no training, against which the trained one is
    // measured.
    const SimResult untrained = Run(request);
    ASSERT_EQ(untrained.exitCode, 0) << untrained.err;

    request.savePath = dir / "trained.db";
    // Makes the save with one entry and closes it at the end of the statement, before the run
    // opens it.
    platform::SqliteKeyValueStore::Open(request.savePath)->SetInt("Health", 20);
    const SimResult first = Run(request);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const double trainedMax = first.summary["hero"]["maxHealth"];
    // Makes sure the entry really raised the maximum. If it had not, the checks below would pass
    // without proving anything.
    ASSERT_GT(trainedMax, untrained.summary["hero"]["maxHealth"].get<double>());

    {
        // The block closes the store before the next run opens the same save.
        auto save = platform::SqliteKeyValueStore::Open(request.savePath);
        // The health is stored as text, and to_string keeps six decimals, well inside the 0.01
        // allowed below.
        save->SetString("player_current_health", std::to_string(trainedMax));
        save->Flush();
    }
    const SimResult again = Run(request);
    ASSERT_EQ(again.exitCode, 0) << again.err;
    // The hero starts full at the trained maximum, so a cut to the untrained one at any moment of
    // loading would leave the health visibly lower after one second.
    EXPECT_NEAR(again.summary["hero"]["health"].get<double>(), trainedMax, 0.01);
    EXPECT_EQ(again.summary["hero"]["maxHealth"], first.summary["hero"]["maxHealth"]);
}

TEST_F(SimCommandTest, ARunWhoseEndCannotBeSavedSaysWhatWasLostAndFails) {
    SimRequest request;
    request.seconds = 1;
    request.savePath = dir / "save.db";
    // A first run that succeeds leaves a good save, so the later failure has earlier contents to
    // preserve.
    ASSERT_EQ(Run(request).exitCode, 0);
    const auto before = platform::SqliteKeyValueStore::Open(request.savePath)->Entries();

    SimResult result;
    {
        // Lives only for this block, so the save can be opened and read normally afterwards.
        testing::FullDisk disk(0);
        // A minute gives the hero time to chop something, so there is progress to lose.
        request.seconds = 60;
        result = Run(request);
    }
    EXPECT_EQ(result.exitCode, 1);
    // The summary is printed even though the exit code is 1: losing the save does not hide the
    // result of the run.
    EXPECT_GT(result.summary["counters"]["choppedTrees"].get<int>(), 0) << "the summary tells what was played";
    EXPECT_THAT(result.err, HasSubstr("the end of this run is not in the save: "));
    // The number of lost changes depends on the run, so only its form is checked.
    EXPECT_THAT(result.err, ::testing::ContainsRegex("[0-9]+ changes \\("));
    EXPECT_THAT(result.err, HasSubstr("no space left on its disk"));
    // The save holds exactly what it held before, with no part of the failed run mixed in.
    EXPECT_EQ(platform::SqliteKeyValueStore::Open(request.savePath)->Entries(), before) << "and it is not";
}

// Goes through the real command line, where parsing the whole of standard output also shows that
// nothing but the summary is printed there.
TEST(SimProgramTest, TheProgramPrintsItsSummaryAndExitsZero) {
    const auto result = testing::RunZorvic({"sim", "--seconds", "60"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const json summary = json::parse(result.out);
    EXPECT_EQ(summary["frames"], 3600);
}

TEST(SimProgramTest, BadSecondsAreRefusedWithAReadableMessage) {
    // The values fail for different reasons: "inf" is refused although many number parsers accept
    // it, and 1e300 is a proper number but would need 6e301 frames, far beyond a 64-bit count.
    const struct {
        const char* value;
        const char* message;
    } cases[] = {{"-5", "must be above 0, not -5"},
                 {"0", "must be above 0, not 0"},
                 {"abc", "\"abc\" is not a number"},
                 {"inf", "\"inf\" is not a number"},
                 {"1e300", "more simulated time than a run can count"}};
    for (const auto& c : cases) {
        // "-5" starts with a dash, yet it has to be taken as the value of --seconds and not as
        // another option, or the message would be a different one.
        const auto result = testing::RunZorvic({"sim", "--seconds", c.value});
        EXPECT_NE(result.exitCode, 0) << c.value;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        // Nothing on standard output, so a script that reads the summary gets no partial one.
        EXPECT_TRUE(result.out.empty()) << c.value;
    }
}

}  // namespace
}  // namespace zorvic::app
