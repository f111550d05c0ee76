/*
 * Checks a joystick that follows a JSON script. Parse turns the text into movement segments and,
 * if given a list for them, timed presses; SetTime then moves the stick's time, which sets both
 * axes and runs presses that are due through the registered DebugConsole. A bad script gives no
 * segments and an error text instead. The registry holds a plain pointer to a console on the
 * test's stack, so the tests that use it reset it at both ends.
 */
#include "platform/services/ScriptedJoystick.h"

#include <gtest/gtest.h>

#include "platform/base/Service.h"
#include "platform/services/DebugConsole.h"

namespace zorvic::platform {
namespace {

TEST(ScriptedJoystickTest, PlaysSegmentsAndRestsBetweenThem) {
    std::string error;
    auto segments = ScriptedJoystick::Parse(
        R"([{"from":0,"to":2.5,"x":1,"y":0},{"from":4,"to":5,"x":-0.5,"y":-1}])", error);
    ASSERT_TRUE(segments) << error;
    ScriptedJoystick stick(*segments);
    // The first segment starts at 0, yet the stick rests until SetTime has been called once.
    EXPECT_EQ(stick.Horizontal(), 0.0f);  // before the first step
    struct Case {
        double time;
        float x, y;
    };
    // A segment includes its start and excludes its end: 2.49 still moves, 2.5 rests, 4 moves
    // again and 5 rests. The axis values all have exact float forms, so plain equality works.
    for (const Case& c : {Case{0, 1, 0}, Case{2.49, 1, 0}, Case{2.5, 0, 0}, Case{3, 0, 0}, Case{4, -0.5f, -1},
                          Case{5, 0, 0}}) {
        stick.SetTime(c.time);
        EXPECT_EQ(stick.Horizontal(), c.x) << c.time;
        EXPECT_EQ(stick.Vertical(), c.y) << c.time;
    }
}

TEST(ScriptedJoystickTest, ALaterSegmentWinsWhereTwoOverlap) {
    std::string error;
    auto segments =
        ScriptedJoystick::Parse(R"([{"from":0,"to":10,"x":1,"y":-1},{"from":1,"to":2,"x":0.25}])", error);
    ASSERT_TRUE(segments) << error;
    ScriptedJoystick stick(*segments);
    stick.SetTime(0.5);
    EXPECT_EQ(stick.Horizontal(), 1.0f);
    EXPECT_EQ(stick.Vertical(), -1.0f);
    stick.SetTime(1.5);
    EXPECT_EQ(stick.Horizontal(), 0.25f);
    // The winning segment replaces both axes. It leaves out y, which then counts as 0 and does not
    // fall through to the -1 of the longer segment.
    EXPECT_EQ(stick.Vertical(), 0.0f);
}

TEST(ScriptedJoystickTest, RejectsMalformedScriptsWithAReasonAtItsJsonPointer) {
    struct Case {
        const char* text;
        const char* reason;
    };
    // Each reason is a fragment to be found in the message. List positions count from zero, so
    // /1/x is the second entry. A slash inside a key is written ~1, which keeps "a/b" from reading
    // as two levels, and a line break in a key must show as a backslash and an n.
    for (const Case& c : {Case{"[{", "not valid JSON"}, Case{R"({"from":0})", "expected a list"},
                          Case{R"([3])", "/0: expected an object"},
                          Case{R"([{"from":0}])", "/0: needs \"from\" and \"to\""},
                          // Named "segment 0" before, whichever segment it was.
                          Case{R"([{"from":0,"to":1},{"from":1,"to":2,"x":"left"}])", "/1/x: must be a number"},
                          Case{R"([{"from":0,"to":1,"z":1}])", "/0/z: unknown field"},
                          Case{R"([{"from":0,"to":1,"a/b":1}])", "/0/a~1b: unknown field"},
                          // A key with a line break used to split the message (found by fuzzing).
                          Case{R"([{"from":0,"to":1,"a\nb":1}])", R"(/0/a\nb: unknown field)"},
                          Case{R"([{"from":2,"to":1}])", "/0/to: is before \"from\""},
                          // Beyond the stick's reach: used to be cut to 1 without a word.
                          Case{R"([{"from":0,"to":1,"x":5}])", "/0/x: must be from -1 to 1, not 5"},
                          Case{R"([{"from":0,"to":1,"y":-1.5}])", "/0/y: must be from -1 to 1, not -1.5"},
                          Case{R"([{"from":0,"to":1,"x":1e300}])", "/0/x: must be from -1 to 1"}}) {
        std::string error;
        EXPECT_FALSE(ScriptedJoystick::Parse(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << " -> " << error;
    }
}

TEST(ScriptedJoystickTest, PressesRunTheirConsoleActionOnceWhenDue) {
    ServiceRegistry::ResetAll();
    DebugConsole console;
    Service<DebugConsole>::Set(&console);
    std::vector<std::string> ran;
    console.RegisterAction("Drop", [&] { ran.push_back("Drop"); });
    console.RegisterAction("Heal", [&] { ran.push_back("Heal"); });
    std::string error;
    std::vector<ScriptedJoystick::Press> presses;
    // Presses and movement may be mixed in one list, and presses need not be in time order: "Heal"
    // at 2 stands before "Drop" at 0.5.
    const auto segments = ScriptedJoystick::Parse(
        R"([{"at": 2, "press": "Heal"}, {"from": 0, "to": 1, "x": 1}, {"at": 0.5, "press": "Drop"}])", error,
        &presses);
    ASSERT_TRUE(segments) << error;
    EXPECT_EQ(segments->size(), 1u);
    ScriptedJoystick stick(*segments, presses);
    stick.SetTime(0.4);
    EXPECT_TRUE(ran.empty());
    stick.SetTime(0.6);
    // 0.6 has already passed the press at 0.5, so this later step must not run it again.
    stick.SetTime(0.7);
    EXPECT_EQ(ran, (std::vector<std::string>{"Drop"}));
    // The jump from 0.7 to 5 skips the exact time 2, and "Heal" runs all the same: a press is due
    // once its time has passed.
    stick.SetTime(5);
    EXPECT_EQ(ran, (std::vector<std::string>{"Drop", "Heal"}));
    EXPECT_EQ(stick.CheckPresses(console), std::nullopt);
    // Only where presses are taken, and only in their own form.
    EXPECT_FALSE(ScriptedJoystick::Parse(R"([{"at": 1, "press": "Drop"}])", error));
    EXPECT_FALSE(ScriptedJoystick::Parse(R"([{"at": 1, "press": 3}])", error, &presses));
    EXPECT_FALSE(ScriptedJoystick::Parse(R"([{"at": 1, "press": "Drop", "x": 1}])", error, &presses));
    ServiceRegistry::ResetAll();
}

TEST(ScriptedJoystickTest, APressWaitsForItsActionUntilTheGameIsUpThenAnUnknownOneIsRefused) {
    ServiceRegistry::ResetAll();
    DebugConsole console;
    Service<DebugConsole>::Set(&console);
    std::vector<std::string> ran;
    std::string error;
    std::vector<ScriptedJoystick::Press> presses;
    ASSERT_TRUE(ScriptedJoystick::Parse(R"([{"at": 0, "press": "Drop"}, {"at": 4, "press": "Fly"}])", error,
                                        &presses));
    ScriptedJoystick stick({}, presses);
    // The press at 0 is due but has no action to run. It stays pending, and the step to 0.1 runs
    // it once "Drop" exists.
    stick.SetTime(0);  // the game is still loading: no actions yet
    console.RegisterAction("Drop", [&] { ran.push_back("Drop"); });
    stick.SetTime(0.1);
    EXPECT_EQ(ran, (std::vector<std::string>{"Drop"}));
    // An unknown name used to be a log line while the run went on.
    const auto problem = stick.CheckPresses(console);
    // "Fly" is due only at 4 and the time is 0.1, so the check looks ahead at presses that have
    // not come up yet.
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(*problem, "the press at 4 s names no debug console action: \"Fly\" (the actions are \"Drop\")");
    ServiceRegistry::ResetAll();
}

}  // namespace
}  // namespace zorvic::platform
