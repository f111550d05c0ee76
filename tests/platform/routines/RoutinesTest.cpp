/*
 * Runs coroutine routines under a hand-driven frame loop and checks when they resume, stop and
 * fail. Start runs a routine straight to its first wait; after that it moves on only when Frame
 * advances Time and calls Tick. The routines write to a shared log or counter, so the order of
 * entries and the frame numbers in them show what ran when. Several of them stop or start others,
 * or themselves, from inside a tick.
 */
#include "platform/routines/Routines.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/Service.h"
#include "platform/base/Time.h"
#include "platform/scene/Scene.h"

namespace zorvic::platform {
namespace {

using ::testing::ElementsAre;

// Time is global state, so it is reset on both sides of a test; frame numbers in the log then
// count from the test's own first frame.
class RoutinesTest : public ::testing::Test {
protected:
    RoutinesTest() { Time::Reset(); }
    ~RoutinesTest() override { Time::Reset(); }

    // One frame as the loop does it: time moves, then routines resume.
    void Frame() {
        Time::BeginFrame(Time::kFixedStep);
        routines.Tick();
    }

    Routines routines;
    std::vector<std::string> log;
};

Routine Waits(std::vector<std::string>& log, float seconds, bool realtime) {
    log.push_back("begin");
    if (realtime) {
        co_await WaitForSecondsRealtime{seconds};
    } else {
        co_await WaitForSeconds{seconds};
    }
    log.push_back("after " + std::to_string(Time::frameCount));
}

TEST_F(RoutinesTest, RunsAtOnceToItsFirstWaitThenWaitsScaledOrRealTime) {
    // Slows scaled time only, so two waits of the same length end on different frames.
    Time::timeScale = 0.5f;
    routines.Start(Waits(log, 0.05f, false));
    routines.Start(Waits(log, 0.05f, true));
    EXPECT_THAT(log, ElementsAre("begin", "begin"));
    // One frame more than the slower wait needs, so a routine resumed twice would show up in the
    // log.
    for (int i = 0; i < 7; ++i) Frame();
    // Real time passes 0.05 s on frame 3; half-speed time on frame 6.
    EXPECT_THAT(log, ElementsAre("begin", "begin", "after 3", "after 6"));
    EXPECT_EQ(routines.Count(), 0u);
}

Routine Until(std::vector<std::string>& log, bool& flag) {
    // The flag is captured by reference, so each check sees the value the test has set by then.
    co_await WaitUntil([&flag] { return flag; });
    log.push_back("until " + std::to_string(Time::frameCount));
    co_await WaitWhile([&flag] { return flag; });
    log.push_back("while " + std::to_string(Time::frameCount));
}

TEST_F(RoutinesTest, ConditionsAreCheckedOncePerFrameAndEveryWaitLastsAFrame) {
    bool flag = true;
    routines.Start(Until(log, flag));
    EXPECT_TRUE(log.empty());  // already true, still waits for the next frame
    Frame();
    Frame();
    flag = false;
    Frame();
    // Frame 1 finds the flag true and passes WaitUntil. WaitWhile then holds through frame 2,
    // where the flag is still true, and ends on frame 3 after it was cleared.
    EXPECT_THAT(log, ElementsAre("until 1", "while 3"));
}

Routine Child(std::vector<std::string>& log) {
    log.push_back("child starts");
    co_await NextFrame{};
    log.push_back("child ends");
}
Routine Parent(std::vector<std::string>& log) {
    // The child runs inside the parent: at once up to its own wait, and when it ends in frame 1
    // the parent goes on in that same tick.
    co_await Child(log);
    log.push_back("parent goes on " + std::to_string(Time::frameCount));
    co_await NextFrame{};
    throw std::runtime_error("broken");
}

TEST_F(RoutinesTest, NestedRoutinesRunToTheirEndAndErrorsSurfaceFromTick) {
    routines.Start(Parent(log));
    EXPECT_THAT(log, ElementsAre("child starts"));
    Frame();
    EXPECT_THAT(log, ElementsAre("child starts", "child ends", "parent goes on 1"));
    // The exception thrown on frame 2 leaves through Tick, and the broken routine is dropped
    // rather than kept for another try.
    EXPECT_THROW(Frame(), std::runtime_error);
    EXPECT_EQ(routines.Count(), 0u);
}

Routine Forever(int& steps) {
    for (;;) {
        ++steps;
        co_await NextFrame{};
    }
}

TEST_F(RoutinesTest, RoutinesOfAnObjectEndWhenItIsDeactivatedOrDestroyed) {
    Scene scene("test");
    SceneObject& a = scene.CreateObject("A");
    SceneObject& b = scene.CreateObject("B");
    int aSteps = 0;
    int bSteps = 0;
    const RoutineHandle ha = routines.Start(Forever(aSteps), a);
    const RoutineHandle hb = routines.Start(Forever(bSteps), b);
    Frame();
    a.SetActive(false);
    b.Destroy();
    Frame();
    Frame();
    // One step at Start and one in the first frame; the two later frames add nothing to either
    // counter.
    EXPECT_EQ(aSteps, 2);
    EXPECT_EQ(bSteps, 2);
    EXPECT_FALSE(routines.IsRunning(ha));
    EXPECT_FALSE(routines.IsRunning(hb));

    // An inactive object cannot start one.
    int cSteps = 0;
    // A refused start returns the empty handle. The body must not run even to its first wait, so
    // the counter stays 0.
    EXPECT_EQ(routines.Start(Forever(cSteps), a), RoutineHandle{});
    EXPECT_EQ(cSteps, 0);
}

Routine StopsItself(Routines& routines, RoutineHandle& self, std::vector<std::string>& log) {
    // Waiting first matters: self is assigned only when Start returns, so the handle is not valid
    // before the next tick.
    co_await NextFrame{};
    log.push_back("stopping");
    routines.Stop(self);
    log.push_back("still runs to the next wait");
    co_await NextFrame{};
    log.push_back("never");
}
Routine Starter(Routines& routines, std::vector<std::string>& log, int& steps) {
    co_await NextFrame{};
    routines.Start(Forever(steps));
    log.push_back("started");
}

TEST_F(RoutinesTest, StoppingItselfEndsAtTheNextWaitAndNewcomersWaitForTheNextTick) {
    RoutineHandle self;
    self = routines.Start(StopsItself(routines, self, log));
    int steps = 0;
    routines.Start(Starter(routines, log, steps));
    Frame();
    EXPECT_THAT(log, ElementsAre("stopping", "still runs to the next wait", "started"));
    EXPECT_EQ(steps, 1);  // ran to its first wait when started, not resumed again in that tick
    Frame();
    EXPECT_EQ(steps, 2);
    // Only Forever is left: StopsItself was stopped and Starter ran to its end.
    EXPECT_EQ(routines.Count(), 1u);
    routines.StopAll();
    EXPECT_EQ(routines.Count(), 0u);
}

Routine StopsItsStarter(Routines& routines, RoutineHandle& starter, std::vector<std::string>& log) {
    log.push_back("stops its starter");
    // This runs inside the Start call made by the starter, so the routine being stopped is in the
    // middle of its own step at that moment.
    routines.Stop(starter);
    co_await NextFrame{};
    log.push_back("goes on");
}
Routine StartsItsStopper(Routines& routines, RoutineHandle& self, std::vector<std::string>& log) {
    co_await NextFrame{};
    routines.Start(StopsItsStarter(routines, self, log));
    log.push_back("starter runs to its next wait");
    co_await NextFrame{};
    log.push_back("never");
}

TEST_F(RoutinesTest, ARoutineStoppedByOneItStartedEndsAtItsNextWait) {
    RoutineHandle starter;
    starter = routines.Start(StartsItsStopper(routines, starter, log));
    Frame();
    EXPECT_THAT(log, ElementsAre("stops its starter", "starter runs to its next wait"));
    EXPECT_FALSE(routines.IsRunning(starter));
    // The first of these frames resumes the newcomer, which ends; the second shows that nothing is
    // left to resume.
    Frame();
    Frame();
    EXPECT_THAT(log, ElementsAre("stops its starter", "starter runs to its next wait", "goes on"));
    EXPECT_EQ(routines.Count(), 0u);
}

Routine WaitsOnAStoppingCondition(Routines& routines, RoutineHandle& self, bool& ready,
                                  std::vector<std::string>& log) {
    co_await WaitUntil([&routines, &self, &ready] {
        // The stop happens while the condition is being evaluated, so its result must no longer
        // count.
        routines.Stop(self);
        return ready;
    });
    log.push_back("never");
}

TEST_F(RoutinesTest, AConditionThatStopsItsRoutineEndsIt) {
    // With ready true the condition is met in the very call that stops the routine; the stop has
    // to win, and the body must not go on.
    for (bool ready : {false, true}) {
        RoutineHandle self;
        self = routines.Start(WaitsOnAStoppingCondition(routines, self, ready, log));
        Frame();
        EXPECT_FALSE(routines.IsRunning(self)) << ready;
        EXPECT_EQ(routines.Count(), 0u) << ready;
    }
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace zorvic::platform
