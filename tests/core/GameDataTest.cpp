/*
 * Checks how GameData compares the device clock with the date header of a web server, when it
 * raises its stop event and which counter changes reach analytics. The fixture runs a local HTTP
 * server whose reply follows the date and status fields, and points settings.clockCheckUrl at it.
 * A clock test boots the main scene, sets those fields and calls CheckClock, which gains focus and
 * runs frames while the web client is polled. It then reads isValidated, ClockCheck or the recent
 * log. The services are set in the constructor, before Boot loads the scene that uses them.
 */
#include "core/GameData.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "core/CoreEngineTest.h"
#include "LocalHttpServer.h"
#include "core/GameSettings.h"
#include "platform/base/DateText.h"
#include "platform/services/Log.h"
#include "platform/services/MemoryAnalytics.h"
#include "platform/services/WebClient.h"

namespace zorvic::core {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using namespace std::chrono_literals;

class GameDataTest : public testing::CoreEngineTest {
protected:
    GameDataTest() {
        platform::Service<platform::WebClient>::Set(&web);
        platform::Service<GameSettings>::Set(&settings);
        platform::Service<platform::IAnalytics>::Set(&analytics);
        // Ties the client to the frame loop: replies are taken in by Poll, so a check moves on as
        // frames run.
        poll = engine->loop.AddStep(platform::GameLoop::Phase::Input, [this] { web.Poll(); });
        // Reads status and date at the time of each request, so a test changes the next reply by
        // changing the fields. A status other than 200 goes out with neither date nor body.
        http.server().Get("/", [this](const httplib::Request&, httplib::Response& response) {
            if (status != 200) {
                response.status = status;
                return;
            }
            if (!date.empty()) response.set_header("date", date);
            response.set_content("ok", "text/plain");
        });
        // One request per connection, so stopping the server never waits on an idle one.
        http.server().set_keep_alive_max_count(1);
        http.Start();
        settings.clockCheckUrl = http.Url("/");
        Write("scenes/main.json",
              R"({"objects": [{"name": "GameData", "behaviours": [{"type": "GameData"}]}]})");
    }

    GameData& Boot() {
        LoadNow("main");
        Frames(1);
        return *platform::Service<GameData>::Find();
    }

    // Gains focus and runs frames until the check is over.
    void CheckClock() {
        // Emptied first, so that log assertions after a check see the messages of that check
        // alone.
        platform::Log::ClearRecent();
        engine->application.Focus(true);
        // The reply comes over a real socket, so the wait is bounded by real time and not by a
        // number of frames. The check counts as over when no routine is left in the engine.
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (engine->routines.Count() > 0 && std::chrono::steady_clock::now() < deadline) {
            engine->Frame();
            std::this_thread::sleep_for(1ms);
        }
        // A fatal failure here leaves this helper but not the test that called it.
        ASSERT_EQ(engine->routines.Count(), 0u) << "the check did not finish";
    }

    // Web servers send the header in whatever case they like; httplib keeps ours.
    void ServerClockOffBy(std::int64_t seconds) {
        // The offset counts from the fixture's clock, not the machine's: 299 puts the server 299 s
        // ahead, -299 as far behind.
        date = platform::DateText::FormatHttpDate(clock.UtcSeconds() + seconds);
    }

    testing::LocalHttpServer http;
    platform::WebClient web;
    // Declared after web, so it is destroyed before the client its step polls.
    platform::Subscription poll;
    GameSettings settings;
    platform::MemoryAnalytics analytics;
    // Empty means that no date header is sent.
    std::string date;
    int status = 200;
};

TEST_F(GameDataTest, EachRunStartsUnvalidated) {
    // Stands for a confirmation left by an earlier run; booting must write False over it.
    store.SetString("isValidated", "True");
    GameData& data = Boot();
    EXPECT_FALSE(data.isValidated.Value());
    EXPECT_EQ(store.GetString("isValidated", ""), "False");
}

TEST_F(GameDataTest, ClockWithinTheToleranceValidatesAndAtItDoesNot) {
    GameData& data = Boot();
    const std::pair<std::int64_t, bool> cases[] = {
        {300, false}, {-300, false}, {299, true}, {-299, true}, {0, true}};
    for (const auto& [offset, validated] : cases) {
        SCOPED_TRACE(offset);
        // An answer outside the tolerance leaves the value alone, so a true left by an earlier
        // case would show through without this.
        data.isValidated.SetValue(false);
        ServerClockOffBy(offset);
        CheckClock();
        EXPECT_EQ(data.isValidated.Value(), validated);
        if (validated) {
            EXPECT_THAT(platform::Log::Recent(), Contains(HasSubstr("info: Validation: OK")));
        } else {
            // A clock that is too far off is passed over without a log line.
            EXPECT_THAT(platform::Log::Recent(), Not(Contains(HasSubstr("Validation"))));
        }
    }
    // Off by 300 s or more leaves an earlier confirmation in place.
    ServerClockOffBy(10'000);
    CheckClock();
    EXPECT_TRUE(data.isValidated.Value());
}

TEST_F(GameDataTest, FailedRequestClearsAndUnreadableDateLeavesAlone) {
    GameData& data = Boot();
    data.isValidated.SetValue(true);
    date = "not a date";
    CheckClock();
    EXPECT_TRUE(data.isValidated.Value());
    // An empty date makes the handler drop the header, so this is the missing date as opposed to
    // the unreadable one.
    date.clear();
    CheckClock();
    EXPECT_TRUE(data.isValidated.Value());

    // Unlike a 200 with a useless date, a failed request takes back the confirmation.
    status = 500;
    CheckClock();
    EXPECT_FALSE(data.isValidated.Value());
    EXPECT_THAT(platform::Log::Recent(), Contains(HasSubstr("info: Validation: HYEK")));

    // A server that is not there at all fails the same way.
    data.isValidated.SetValue(true);
    http.Stop();
    CheckClock();
    EXPECT_FALSE(data.isValidated.Value());
}

// ClockCheck is about the exchange, not the verdict: a 500 clears isValidated yet still counts as
// Answered.
TEST_F(GameDataTest, TheCheckTellsWhetherTheServerAnsweredOrHowItEndedWithout) {
    GameData& data = Boot();
    EXPECT_EQ(data.ClockCheck(), ClockCheckState::NotAsked);
    ServerClockOffBy(0);
    CheckClock();
    EXPECT_EQ(data.ClockCheck(), ClockCheckState::Answered);
    status = 500;  // an answer, if not the one hoped for
    CheckClock();
    EXPECT_EQ(data.ClockCheck(), ClockCheckState::Answered);

    // A server that takes the request and does not answer in time.
    std::atomic<bool> release{false};
    http.server().Get("/hold", [&release](const httplib::Request&, httplib::Response& response) {
        // The limit lets the handler end even if release is not set. It is far longer than the
        // client's 300 ms, so the client gives up first.
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!release && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
        response.set_content("late", "text/plain");
    });
    platform::WebClientOptions options;
    options.totalTimeout = 300ms;
    platform::WebClient quick(options);
    platform::Service<platform::WebClient>::Set(&quick);
    // The fixture's own step polls web, so this second client needs a step of its own.
    const platform::Subscription quickPoll =
        engine->loop.AddStep(platform::GameLoop::Phase::Input, [&quick] { quick.Poll(); });
    settings.clockCheckUrl = http.Url("/hold");
    engine->application.Focus(true);
    // One frame is enough to send the request but too short for the timeout, which makes Waiting
    // visible.
    engine->Frame();
    EXPECT_EQ(data.ClockCheck(), ClockCheckState::Waiting);
    CheckClock();
    // Frees the server thread now instead of after its 10 s.
    release = true;
    EXPECT_EQ(data.ClockCheck(), ClockCheckState::TimedOut);
    // The service must stop pointing at quick before that local goes, and the checks below use web
    // again.
    platform::Service<platform::WebClient>::Set(&web);

    settings.clockCheckUrl.clear();  // no way to ask
    CheckClock();
    EXPECT_EQ(data.ClockCheck(), ClockCheckState::NoAnswer);
    settings.clockCheckUrl = http.Url("/");
    http.Stop();  // nobody there
    CheckClock();
    EXPECT_EQ(data.ClockCheck(), ClockCheckState::NoAnswer);
}

TEST_F(GameDataTest, StopEventOnPauseFocusLossAndQuit) {
    GameData& data = Boot();
    int stopped = 0;
    // Repeated signals are not merged: pause, focus loss, pause, focus loss and quit give 1, 2, 3,
    // 4 and 5, although no resume comes between them.
    data.onGameStopped.Add([&] { ++stopped; });
    engine->application.Pause(false);
    EXPECT_EQ(stopped, 0);
    engine->application.Pause(true);
    EXPECT_EQ(stopped, 1);
    engine->application.Focus(false);
    EXPECT_EQ(stopped, 2);
    // A pause that also loses focus stops twice.
    engine->application.Pause(true);
    engine->application.Focus(false);
    EXPECT_EQ(stopped, 4);
    engine->application.Quit();
    EXPECT_EQ(stopped, 5);
}

TEST_F(GameDataTest, EveryCounterChangeIsReported) {
    GameData& data = Boot();
    data.killedWolfs.SetValue(data.killedWolfs.Value() + 1);
    data.choppedTrees.SetValue(41);
    data.choppedStones.SetValue(data.choppedStones.Value() + 1);
    using Event = platform::MemoryAnalytics::Event;
    // Each event carries the new total and not the step, so setting 41 reports 41. The exact list
    // also shows that booting reports nothing.
    EXPECT_THAT(analytics.events,
                ElementsAre(Event{"GameData", {{"Enemies", "1"}}}, Event{"GameData", {{"Trees", "41"}}},
                            Event{"GameData", {{"Stones", "1"}}}));
    EXPECT_EQ(store.GetInt("choppedTrees", 0), 41);
}

}  // namespace
}  // namespace zorvic::core
