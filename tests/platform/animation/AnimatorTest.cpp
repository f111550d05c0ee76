/*
 * Drives an Animator through small controllers written as JSON and checks which state it is in,
 * where the clip stands and which events have fired after a number of Update calls. Parameters,
 * Play and CrossFade set up what should happen, Update moves time on, and handlers on the fixture
 * record event names in the order they fire. Expected frame counts follow from event and exit
 * times divided by the playing speed at 60 frames a second. The last parts put an animator into a
 * scene with an AnimatorWorld, and feed faulty controllers to the JSON reader, which must name the
 * file and the bad field.
 */
#include "platform/base/DataError.h"
#include "platform/animation/Animator.h"

#include <gmock/gmock.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/animation/AnimatorWorld.h"
#include "platform/base/Service.h"
#include "platform/scene/Scene.h"
#include "platform/services/Log.h"

namespace zorvic::platform {
namespace {

using ::testing::ElementsAre;

constexpr float kFrame = 1.0f / 60;

// The shared controller gives each kind of way out of a state one example: an any-state trigger, a
// fade with a duration, a change without one, and an exit time with no condition. Run -> Idle
// holds whenever AnimationState is 0, so a test that wants to stay in Run has to set it to 1
// first.
const char* kHero = R"({
  "parameters": [
    {"name": "AnimationState", "type": "int"},
    {"name": "AttackSpeed", "type": "float", "default": 1},
    {"name": "InAttack", "type": "bool"},
    {"name": "Death", "type": "trigger"}
  ],
  "clips": [
    {"name": "Idle", "length": 2, "loop": true},
    {"name": "Run", "length": 0.5, "loop": true, "events": [{"time": 0.25, "function": "Step"}]},
    {"name": "Attack", "length": 1, "events": [
      {"time": 0.1, "function": "TrailStart"}, {"time": 0.33, "function": "Hit"},
      {"time": 1.0, "function": "TrailEnd"}]},
    {"name": "Death", "length": 1, "events": [{"time": 0, "function": "Death"}]}
  ],
  "states": [
    {"name": "Idle", "clip": "Idle"},
    {"name": "Run", "clip": "Run"},
    {"name": "Attack", "clip": "Attack", "speedParameter": "AttackSpeed"},
    {"name": "Death", "clip": "Death"}
  ],
  "defaultState": "Idle",
  "transitions": [
    {"from": "Any", "to": "Death", "conditions": [{"parameter": "Death", "mode": "if"}]},
    {"from": "Idle", "to": "Run", "duration": 0.1,
     "conditions": [{"parameter": "AnimationState", "mode": "equals", "threshold": 1}]},
    {"from": "Run", "to": "Idle", "conditions": [{"parameter": "AnimationState", "mode": "equals", "threshold": 0}]},
    {"from": "Idle", "to": "Attack",
     "conditions": [{"parameter": "AnimationState", "mode": "equals", "threshold": 2}]},
    {"from": "Attack", "to": "Idle", "hasExitTime": true, "exitTime": 1}
  ]
})";

// Gives each test a fresh animator on the kHero controller with an empty list of fired events.
// Tests compare that list as a whole, so an event that fires twice or out of order fails them too.
class AnimatorTest : public ::testing::Test {
protected:
    // Registers a handler for every event function named in kHero; each appends its name to fired.
    // The lambda keeps a copy of the pointer, which stays valid because the names are string
    // literals. A new event in kHero needs its name added here, or its firing will not show up in
    // the list.
    AnimatorTest() {
        controller = AnimatorController::FromJson(nlohmann::json::parse(kHero), "Hero.json");
        animator.SetController(controller);
        for (const char* name : {"Step", "TrailStart", "Hit", "TrailEnd", "Death"}) {
            animator.SetHandler(name, [this, name] { fired.push_back(name); });
        }
    }
    // Frames until the named event first fires (or -1).
    int FramesUntil(const std::string& event, int maxFrames) {
        // Looks through the whole list after each frame, so the event must not be in it
        // beforehand: a name left from earlier would give 1 at once. Frames are counted from 1,
        // and the frame that fires the event is included.
        for (int frame = 1; frame <= maxFrames; ++frame) {
            animator.Update(kFrame);
            if (std::find(fired.begin(), fired.end(), event) != fired.end()) return frame;
        }
        return -1;
    }

    // Kept beside the animator because one controller can serve several: the world test builds a
    // second Animator from it.
    std::shared_ptr<const AnimatorController> controller;
    Animator animator;
    std::vector<std::string> fired;
};

TEST_F(AnimatorTest, EventsFireOnceAtTheirTimes) {
    animator.Play("Attack");
    EXPECT_EQ(FramesUntil("Hit", 120), 20);  // 20 / 60 s is the first frame past 0.33 s
    EXPECT_THAT(fired, ElementsAre("TrailStart", "Hit"));
    // With the 20 frames already run this makes 80, or about 1.33 s, which passes both TrailEnd at
    // 1.0 and the exit time at the end of the clip.
    for (int i = 0; i < 60; ++i) animator.Update(kFrame);
    EXPECT_THAT(fired, ElementsAre("TrailStart", "Hit", "TrailEnd"));
    EXPECT_EQ(animator.CurrentStateName(), "Idle");  // left by its exit time
}

TEST_F(AnimatorTest, AFrameThatJumpsOverEventsStillFiresEachOnce) {
    animator.Play("Attack");
    animator.Update(0.9f);
    EXPECT_THAT(fired, ElementsAre("TrailStart", "Hit"));
    // Moves from 0.9 to 0.95 s, a stretch without events, to show that those already passed are
    // not fired again.
    animator.Update(0.05f);
    EXPECT_THAT(fired, ElementsAre("TrailStart", "Hit"));
    animator.Update(5);  // past the end: the last event, then the exit
    EXPECT_THAT(fired, ElementsAre("TrailStart", "Hit", "TrailEnd"));
}

// The clip is 0.5 s long with Step at 0.25, so 1.6 s is 3.2 loops and three Steps. After 1.8 s the
// normalized time is 1.8 / 0.5 = 3.6, which keeps counting whole loops, while the clip time wraps
// to 1.8 - 3 * 0.5 = 0.3.
TEST_F(AnimatorTest, LoopingClipFiresEveryLoopPassed) {
    animator.SetInteger("AnimationState", 1);  // running: nothing leads out of Run
    animator.Play("Run");
    animator.Update(1.6f);  // loops at 0.25, 0.75, 1.25
    EXPECT_EQ(std::count(fired.begin(), fired.end(), "Step"), 3);
    animator.Update(0.2f);  // 1.75
    EXPECT_EQ(std::count(fired.begin(), fired.end(), "Step"), 4);
    EXPECT_NEAR(animator.NormalizedTime(), 3.6f, 1e-4f);
    EXPECT_NEAR(animator.ClipTime(), 0.3f, 1e-4f);
}

TEST_F(AnimatorTest, SpeedParameterAndAnimatorSpeedScaleTheClip) {
    animator.SetFloat("AttackSpeed", 2);
    animator.Play("Attack");
    // At double speed Hit comes after 0.33 / 2 = 0.165 s, which is 9.9 frames, so the tenth frame
    // fires it.
    EXPECT_EQ(FramesUntil("Hit", 120), 10);
    animator.speed = 0;  // frozen: no time passes, nothing fires
    // TrailStart and Hit are in the list by now; emptying it lets the check below see only what
    // fires while frozen.
    fired.clear();
    const float before = animator.ClipTime();
    for (int i = 0; i < 60; ++i) animator.Update(kFrame);
    EXPECT_TRUE(fired.empty());
    EXPECT_FLOAT_EQ(animator.ClipTime(), before);
}

TEST_F(AnimatorTest, ParametersDriveTransitionsAndTriggersAreConsumed) {
    animator.SetInteger("AnimationState", 1);
    animator.Update(kFrame);
    EXPECT_TRUE(animator.IsInTransition());
    EXPECT_EQ(animator.NextStateName(), "Run");
    for (int i = 0; i < 6; ++i) animator.Update(kFrame);  // the 0.1 s fade
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_EQ(animator.CurrentStateName(), "Run");
    // Run -> Idle has no duration, so a single frame completes the change, unlike the fade into
    // Run above.
    animator.SetInteger("AnimationState", 0);
    animator.Update(kFrame);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");

    animator.SetTrigger("Death");
    animator.Update(kFrame);
    EXPECT_EQ(animator.CurrentStateName(), "Death");
    EXPECT_FALSE(animator.GetBool("Death"));  // used up by the transition
    animator.Update(kFrame);
    // The list holds nothing else because Run was left after little more than 0.1 s, before its
    // Step at 0.25.
    EXPECT_THAT(fired, ElementsAre("Death"));  // the event at 0 as the state starts
    animator.SetTrigger("Death");
    animator.Update(kFrame);  // no transition from Death to itself: stays set
    EXPECT_TRUE(animator.GetBool("Death"));
    animator.ResetTrigger("Death");
    EXPECT_FALSE(animator.GetBool("Death"));
}

// An animator that found no transition to take skips the look until what it
// reads changes: a parameter set long after, a state begun by Play, a
// cross-fade that ends in a state whose way out already holds.
TEST_F(AnimatorTest, TransitionsAreLookedAtAgainWhenWhatTheyReadChanges) {
    // 1.5 s with nothing to take, long enough for the animator to have settled before the
    // parameter changes.
    for (int i = 0; i < 90; ++i) animator.Update(kFrame);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    animator.SetInteger("AnimationState", 2);
    // Conditions are judged by the values in place when a frame runs, so a value set and taken
    // back between two frames leaves no trace.
    animator.SetInteger("AnimationState", 0);  // back before a frame: nothing to take
    animator.Update(kFrame);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    animator.SetInteger("AnimationState", 2);
    animator.Update(kFrame);
    EXPECT_EQ(animator.CurrentStateName(), "Attack");

    animator.SetInteger("AnimationState", 0);
    animator.Play("Run");  // Run -> Idle holds at once
    animator.Update(kFrame);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");

    // The fade lasts six frames. Run -> Idle holds all the while, since AnimationState is still 0,
    // yet after three frames the fade must still be going. After nine it has ended and the waiting
    // transition has been taken as well.
    animator.CrossFade("Run", 0.1f);
    for (int i = 0; i < 3; ++i) animator.Update(kFrame);
    EXPECT_TRUE(animator.IsInTransition());  // no way out of a state while fading into another
    for (int i = 0; i < 6; ++i) animator.Update(kFrame);
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_EQ(animator.CurrentStateName(), "Idle");  // taken as the fade ended
}

// While settled, a parameter change is weighed by the transitions that read
// it: a change that makes none of them hold leaves the look out, one that
// makes any hold (also one of several conditions, also an any-state
// transition during a fade) has it taken on the next frame.
TEST(AnimatorSettled, AChangeIsTakenOnTheNextFrameOnlyWhenATransitionReadingItHolds) {
    Animator animator(AnimatorController::FromJson(nlohmann::json::parse(R"({
      "parameters": [{"name": "Speed", "type": "float"}, {"name": "Armed", "type": "bool"},
                     {"name": "Ready", "type": "bool"}, {"name": "Death", "type": "trigger"},
                     {"name": "Unread", "type": "float"}],
      "clips": [{"name": "Idle", "length": 1, "loop": true}, {"name": "Walk", "length": 1, "loop": true}],
      "states": [{"name": "Idle", "clip": "Idle"}, {"name": "Walk", "clip": "Walk", "speedParameter": "Speed"},
                 {"name": "Aim", "clip": "Idle"}, {"name": "Death", "clip": "Idle"}],
      "defaultState": "Idle",
      "transitions": [
        {"from": "Any", "to": "Death", "conditions": [{"parameter": "Death", "mode": "if"}]},
        {"from": "Idle", "to": "Walk", "duration": 0.1, "conditions": [{"parameter": "Speed", "mode": "greater", "threshold": 0.1}]},
        {"from": "Walk", "to": "Idle", "conditions": [{"parameter": "Speed", "mode": "less", "threshold": 0.1}]},
        {"from": "Walk", "to": "Aim", "conditions": [{"parameter": "Armed", "mode": "if"}, {"parameter": "Ready", "mode": "if"}]}
      ]
    })"), "Settled.json"));
    // SetFloat takes either a name or an index looked up once; this test uses both forms, so both
    // have to wake a settled animator.
    const int speed = animator.ParameterIndex("Speed");
    animator.Update(kFrame);
    animator.SetFloat("Unread", 3);
    animator.SetFloat(speed, 0.05f);  // Idle -> Walk still does not hold
    animator.Update(kFrame);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    animator.SetFloat(speed, 1);
    animator.Update(kFrame);
    ASSERT_TRUE(animator.IsInTransition());
    // Seven frames are about 0.117 s, enough to finish the 0.1 s fade into Walk.
    for (int i = 0; i < 7; ++i) animator.Update(kFrame);
    ASSERT_EQ(animator.CurrentStateName(), "Walk");

    // Speed runs from 0.5 to 0.79, which stays above the 0.1 that Walk -> Idle asks it to fall
    // below. Each write touches a parameter that a transition out of Walk reads, but none of them
    // makes it hold.
    for (int i = 0; i < 30; ++i) {
        animator.SetFloat(speed, 0.5f + 0.01f * static_cast<float>(i));  // walking on, faster
        animator.Update(kFrame);
    }
    EXPECT_EQ(animator.CurrentStateName(), "Walk");
    animator.SetBool("Armed", true);  // one of two conditions
    animator.Update(kFrame);
    EXPECT_EQ(animator.CurrentStateName(), "Walk");
    animator.SetBool("Ready", true);
    animator.Update(kFrame);
    EXPECT_EQ(animator.CurrentStateName(), "Aim");

    // The fade of 0.5 s takes 30 frames, so the two single frames below both fall inside it.
    // Setting Speed to 0 makes the way from Walk to Idle hold, and Death must win because only the
    // any-state transition counts during a fade.
    animator.CrossFade("Walk", 0.5f);
    animator.Update(kFrame);
    animator.SetFloat(speed, 0);  // Walk -> Idle is not looked at while fading
    animator.SetTrigger("Death");
    animator.Update(kFrame);
    EXPECT_EQ(animator.CurrentStateName(), "Death");  // no fade: at once
    EXPECT_FALSE(animator.GetBool("Death"));
}

// An animator at rest (no fade, no events, nothing to take) only moves its
// clip's time on, by exactly the steps a full frame adds.
TEST(AnimatorSettled, TimeAtRestIsTheSumOfTheFrameSteps) {
    Animator animator(AnimatorController::FromJson(nlohmann::json::parse(R"({
      "parameters": [{"name": "Speed", "type": "float", "default": 0.7}],
      "clips": [{"name": "Walk", "length": 1.3, "loop": true}],
      "states": [{"name": "Walk", "clip": "Walk", "speed": 1.1, "speedParameter": "Speed"}],
      "defaultState": "Walk"
    })"), "Rest.json"));
    animator.speed = 0.9f;
    double expected = 0;
    for (int i = 0; i < 1000; ++i) {
        const float step = (i % 7 + 1) * 0.003f;
        // Set before the update of step 500, so that step already runs at the new rate of 1.1 *
        // 1.3, which is why the expected rate switches at i < 500.
        if (i == 500) animator.SetFloat("Speed", 1.3f);
        const float rate = 1.1f * (i < 500 ? 0.7f : 1.3f);
        expected = expected + static_cast<double>(step * 0.9f) * rate;
        animator.Update(step);
    }
    // The time is never wrapped while it is summed. Normalized time is the full sum divided by the
    // length, and clip time is the remainder of the same sum.
    EXPECT_EQ(animator.NormalizedTime(), static_cast<float>(expected / 1.3f));
    EXPECT_EQ(animator.ClipTime(), static_cast<float>(std::fmod(expected, static_cast<double>(1.3f))));
}

// A transition whose condition holds but whose exit time is still ahead is
// taken when the time comes, however long the animator stood before.
TEST(AnimatorExitTime, AHeldConditionWaitsForTheExitTimeAndIsTaken) {
    Animator animator(AnimatorController::FromJson(nlohmann::json::parse(R"({
      "parameters": [{"name": "Go", "type": "bool"}, {"name": "Speed", "type": "float"}],
      "clips": [{"name": "Idle", "length": 1, "loop": true}, {"name": "Walk", "length": 1, "loop": true}],
      "states": [{"name": "Idle", "clip": "Idle"}, {"name": "Walk", "clip": "Walk"}],
      "defaultState": "Idle",
      "transitions": [{"from": "Idle", "to": "Walk", "hasExitTime": true, "exitTime": 0.5,
                       "conditions": [{"parameter": "Go", "mode": "if"}]}]
    })"), "Exit.json"));
    const int speed = animator.ParameterIndex("Speed");
    for (int i = 0; i < 40; ++i) {
        // No transition reads Speed, so writing it every frame must neither cause a change nor
        // disturb the wait for the exit time.
        animator.SetFloat(speed, 0.5f);
        animator.Update(kFrame);
    }
    animator.SetBool("Go", true);  // at 40 / 60 of the loop: past this loop's half
    int frames = 0;
    // The limit of 120 frames ends the loop if the transition is never taken, so the test fails
    // instead of hanging.
    while (animator.CurrentStateName() == "Idle" && frames < 120) {
        animator.Update(kFrame);
        ++frames;
    }
    EXPECT_EQ(animator.CurrentStateName(), "Walk");
    EXPECT_EQ(frames, 50);  // the next loop's half, at 1.5 s (frame 90)
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 0.5f);
    animator.SetFloat(-1, 2);  // a place not found is ignored
    // The controller has two parameters, at 0 and 1, so this index lies past the end as the one
    // above lies before the start.
    animator.SetFloat(7, 2);
}

TEST_F(AnimatorTest, CrossFadePlaysBothStatesAndEndsInTheTarget) {
    animator.SetInteger("AnimationState", 1);
    animator.Play("Run");
    animator.Update(0.2f);
    animator.CrossFade("Attack", 0.2f);
    EXPECT_EQ(animator.NextStateName(), "Attack");
    // Run goes from 0.2 to 0.3 s and Attack from 0 to 0.1 s. Events of the state being left come
    // before those of the one fading in, and half of the 0.2 s fade is done.
    animator.Update(0.1f);  // Run passes 0.25, Attack passes 0.1
    EXPECT_THAT(fired, ElementsAre("Step", "TrailStart"));
    EXPECT_NEAR(animator.TransitionProgress(), 0.5f, 1e-4f);
    EXPECT_NEAR(animator.NextClipTime(), 0.1f, 1e-4f);
    animator.Update(0.1f);
    EXPECT_EQ(animator.CurrentStateName(), "Attack");
    EXPECT_FALSE(animator.IsInTransition());
    // A fade of length 0 changes the state inside the call itself; no Update is needed before the
    // checks.
    animator.CrossFade("Idle", 0);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    EXPECT_FLOAT_EQ(animator.ClipTime(), 0);
}

TEST_F(AnimatorTest, HandlersMayChangeTheAnimatorAndMissingOnesAreReportedOnce) {
    // Replaces the fixture's handler for Hit rather than adding a second one, as the single Hit in
    // the list below shows. The new handler changes state while Update is still firing the events
    // of Attack.
    animator.SetHandler("Hit", [this] {
        fired.push_back("Hit");
        animator.CrossFade("Run", 0);
    });
    animator.RemoveHandler("TrailStart");
    // Keeps the animator in Run once the handler has sent it there; at 0 it could go on to Idle.
    animator.SetInteger("AnimationState", 1);
    Log::ClearRecent();
    animator.Play("Attack");
    animator.Update(0.5f);
    EXPECT_THAT(fired, ElementsAre("Hit"));
    EXPECT_EQ(animator.CurrentStateName(), "Run");
    animator.Play("Attack");
    // Passes TrailStart at 0.1 a second time but stops short of Hit, so a repeated warning would
    // show up in the count.
    animator.Update(0.2f);
    int warnings = 0;
    for (const auto& line : Log::Recent()) warnings += line.find("TrailStart") != std::string::npos;
    EXPECT_EQ(warnings, 1);
    animator.SetFloat("NoSuchParameter", 1);  // reported, ignored
    EXPECT_FALSE(animator.HasParameter("NoSuchParameter"));
    EXPECT_EQ(animator.FindClip("Attack")->events.at(1).time, 0.33f);
}

TEST_F(AnimatorTest, WorldUpdatesEnabledAnimatorsOnly) {
    ServiceRegistry::ResetAll();
    AnimatorWorld world;
    // Nothing passes the world to the scene or the animator, so the service has to be set before
    // the behaviour is added for the animator to be counted.
    Service<AnimatorWorld>::Set(&world);
    Scene scene{"test"};
    SceneObject& hero = scene.CreateObject("hero");
    Animator& a = hero.AddBehaviour<Animator>(controller);
    EXPECT_EQ(world.Count(), 1u);
    a.SetInteger("AnimationState", 1);
    a.Play("Run");
    world.Update(0.1f);
    EXPECT_NEAR(a.ClipTime(), 0.1f, 1e-5f);
    hero.SetActive(false);
    EXPECT_EQ(world.Count(), 0u);
    world.Update(0.1f);
    hero.SetActive(true);
    EXPECT_NEAR(a.ClipTime(), 0.1f, 1e-5f);  // kept its place while away
    hero.Destroy();
    // The count is checked only after the flush, which completes the removal that Destroy asked
    // for. The reference a must not be used from here on.
    scene.FlushDestroyed();
    EXPECT_EQ(world.Count(), 0u);
    // The world is a local variable, so the registry must not go on pointing to it after the test.
    ServiceRegistry::ResetAll();
}

struct BadAnimatorCase {
    const char* json;
    const char* pointer;
};

class AnimatorControllerJson : public ::testing::TestWithParam<BadAnimatorCase> {};
// Searching backwards from position 0 can only match at the very start, so this tests that the
// message begins with the file, the pointer and a colon. The wording after that is left free.
TEST_P(AnimatorControllerJson, NamesTheFileAndTheBadField) {
    try {
        AnimatorController::FromJson(nlohmann::json::parse(GetParam().json), "animators/Bad.json");
        ADD_FAILURE() << "read";
    } catch (const DataError& e) {
        EXPECT_EQ(std::string(e.what()).rfind(std::string("animators/Bad.json: ") + GetParam().pointer + ": ", 0), 0u)
            << e.what();
    }
}
// Each document has one fault, and the pointer names the narrowest place to blame. A repeated
// state name is blamed on the second state, at /states/1/name, while a transition with neither a
// condition nor an exit time is blamed as a whole, at /transitions/0.
INSTANTIATE_TEST_SUITE_P(
    Faults, AnimatorControllerJson,
    ::testing::Values(
        BadAnimatorCase{R"({"states": []})", "/states"},
        BadAnimatorCase{R"({"states": [{"name": "A", "clip": "Missing"}]})", "/states/0/clip"},
        BadAnimatorCase{R"({"parameters": [{"name": "P", "type": "double"}], "states": [{"name": "A"}]})",
                "/parameters/0/type"},
        BadAnimatorCase{R"({"parameters": [{"name": "P", "type": 3}], "states": [{"name": "A"}]})",
                "/parameters/0/type"},
        BadAnimatorCase{R"({"clips": [{"name": "C", "events": [{"time": 0.5, "function": "F", "int": 1e20}]}],
                    "states": [{"name": "A"}]})",
                "/clips/0/events/0/int"},
        BadAnimatorCase{
            R"({"parameters": [{"name": "P", "type": "int"}], "states": [{"name": "A", "speedParameter": "P"}]})",
            "/states/0/speedParameter"},
        BadAnimatorCase{R"({"clips": [{"name": "C", "length": 1, "events": [{"time": 2, "function": "F"}]}],
                    "states": [{"name": "A"}]})",
                "/clips/0/events/0/time"},
        BadAnimatorCase{R"({"clips": [{"name": "C", "events": [{"time": 0.5}]}], "states": [{"name": "A"}]})",
                "/clips/0/events/0/function"},
        BadAnimatorCase{
            R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "hasExitTime": true}]})",
            "/transitions/0/to"},
        BadAnimatorCase{R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A",
                    "conditions": [{"parameter": "X", "mode": "if"}]}]})",
                "/transitions/0/conditions/0/parameter"},
        BadAnimatorCase{R"({"parameters": [{"name": "P"}], "states": [{"name": "A"}], "transitions": [{"from": "A",
                    "to": "A", "conditions": [{"parameter": "P", "mode": "bigger"}]}]})",
                "/transitions/0/conditions/0/mode"},
        BadAnimatorCase{R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A"}]})",
                "/transitions/0"},
        BadAnimatorCase{R"({"states": [{"name": "A"}, {"name": "A"}]})", "/states/1/name"},
        // The shared reader's rules: numbers a float cannot hold, typos, wrong kinds.
        BadAnimatorCase{R"({"states": [{"name": "A", "speed": 1e300}]})", "/states/0/speed"},
        BadAnimatorCase{R"({"states": [{"name": "A", "sped": 2}]})", "/states/0/sped"},
        BadAnimatorCase{R"({"states": [{"name": "A"}], "transitons": []})", "/transitons"},
        BadAnimatorCase{R"({"states": {"name": "A"}})", "/states"},
        BadAnimatorCase{R"({"states": [{"name": "A"}], "defaultState": "B"})", "/defaultState"}));

}  // namespace
}  // namespace zorvic::platform
