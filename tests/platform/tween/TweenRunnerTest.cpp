/*
 * Drives tweens and sequences by hand through TweenRunner::Update, which takes the scaled seconds
 * first and the real seconds second, then reads the target values and callback counts. A tween
 * reads its start through a getter, writes through a setter and is tied to its target by a watched
 * lifetime. The handle that comes back can change, kill or query it later, even when the tween or
 * the runner has gone. Big single steps are used on purpose, since one update may cross delays,
 * loops and several sequence steps.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Service.h"
#include "platform/tween/PunchTweener.h"
#include "platform/tween/TweenRunner.h"

namespace zorvic::platform {
namespace {

constexpr float kTweenFrame = 1.0f / 60;

// A tweenable object that can be destroyed under a running tween.
struct Box {
    float value = 0;
    Vector3 position{0};
    Lifetime lifetime;
};

// Services are shared by the whole process, so they are cleared on both sides of a test. Otherwise
// the Random that the shake test registers from its own stack would stay registered after that
// test.
class TweenRunnerTest : public ::testing::Test {
protected:
    TweenRunnerTest() { ServiceRegistry::ResetAll(); }
    ~TweenRunnerTest() override { ServiceRegistry::ResetAll(); }

    // The getter and setter hold the box by reference, so the box must outlive each call to them.
    // Watching its lifetime is what lets the runner drop the tween when the box goes first.
    Tween FloatTo(Box& box, float end, float duration) {
        return runner.To<float>(
            box.lifetime.Watch(), [&box] { return box.value; }, [&box](float v) { box.value = v; }, end,
            duration);
    }
    Tween MoveTo(Box& box, Vector3 end, float duration) {
        return runner.To<Vector3>(
            box.lifetime.Watch(), [&box] { return box.position; }, [&box](Vector3 v) { box.position = v; },
            end, duration);
    }
    void Run(float seconds, float timeScale = 1) {
        // Whole frames are played until their sum reaches the wanted seconds, with a little slack
        // for float rounding, so 0.6 s is about 36 updates. Only the first argument is scaled: a
        // time scale of 0 stops scaled time while real time goes on.
        for (float t = 0; t < seconds - 1e-6f; t += kTweenFrame) runner.Update(kTweenFrame * timeScale, kTweenFrame);
    }

    TweenRunner runner;
    Box box;
};

TEST_F(TweenRunnerTest, ValueTweenFollowsItsEaseAndCompletesOnce) {
    int completed = 0;
    Tween tween = FloatTo(box, 10, 1).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    runner.Update(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(box.value, 2.5f);
    EXPECT_TRUE(tween.IsPlaying());
    runner.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(box.value, 7.5f);
    runner.Update(0.5f, 0.5f);  // past the end: lands exactly on it
    EXPECT_FLOAT_EQ(box.value, 10);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tween.IsActive());
    // A finished tween has left the runner, so a further update must not raise the count again.
    runner.Update(1, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(runner.ActiveCount(), 0u);
}

TEST_F(TweenRunnerTest, EaseShapesTheCourseAndEndsOnTheTarget) {
    // InCubic is t^3, so half the time gives 0.125 of the way from 0 to 1.
    FloatTo(box, 1, 1).SetEase(Ease::InCubic);
    runner.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(box.value, 0.125f);
    runner.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(box.value, 1);
}

TEST_F(TweenRunnerTest, StartValueIsReadWhenTheDelayEnds) {
    FloatTo(box, 10, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    runner.Update(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(box.value, 0);  // untouched during the delay
    box.value = 4;
    // The two quarters use up the delay exactly and leave no time for the course. The next half
    // second then covers half of 4 to 10, which gives 7; a start read at creation would give 5.
    runner.Update(0.25f, 0.25f);  // delay over: starts from 4
    runner.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(box.value, 7);
}

TEST_F(TweenRunnerTest, FromAndRelativeSetTheCourse) {
    box.value = 5;
    // From replaces the current value 5 as the start, so half way from 3 to 1 is 2.
    FloatTo(box, 1, 1).SetEase(Ease::Linear).From(3.0f);
    runner.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(box.value, 2);

    Box other;
    other.value = 5;
    // The end counts from the start value when relative: 5 + 2 = 7.
    FloatTo(other, 2, 1).SetEase(Ease::Linear).SetRelative();
    runner.Update(1, 1);
    EXPECT_FLOAT_EQ(other.value, 7);
}

// One loop takes 1 s from 0 to 10, and the case is played in a single update of the given seconds.
// The steps field counts the loops finished by then, and active tells whether the handle still
// lives.
struct LoopCase {
    LoopType type;
    int loops;
    float seconds;
    float value;
    int steps;
    bool active;
};

class TweenLoops : public TweenRunnerTest, public ::testing::WithParamInterface<LoopCase> {};
TEST_P(TweenLoops, LoopsPlayAsTold) {
    const LoopCase& c = GetParam();
    int steps = 0;
    Tween tween =
        FloatTo(box, 10, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; });
    runner.Update(c.seconds, c.seconds);
    EXPECT_NEAR(box.value, c.value, 1e-4f);
    EXPECT_EQ(steps, c.steps);
    EXPECT_EQ(tween.IsActive(), c.active);
}
// Whole seconds give the finished loops and the rest gives the place in the current one. Yoyo runs
// every second loop backwards, so 3.25 s is a quarter into a backward loop: 10 - 2.5 = 7.5.
// Incremental starts each loop where the last one ended, so 2.5 s gives 2 * 10 + 5 = 25. A Yoyo
// with two loops ends back at 0.
INSTANTIATE_TEST_SUITE_P(Types, TweenLoops,
                         ::testing::Values(LoopCase{LoopType::Restart, 3, 1.25f, 2.5f, 1, true},
                                           LoopCase{LoopType::Restart, 3, 5, 10, 3, false},
                                           LoopCase{LoopType::Yoyo, 2, 1.25f, 7.5f, 1, true},
                                           LoopCase{LoopType::Yoyo, 2, 2, 0, 2, false},
                                           LoopCase{LoopType::Yoyo, 6, 5.5f, 5, 5, true},
                                           LoopCase{LoopType::Incremental, 3, 2.5f, 25, 2, true},
                                           // endless: a big step crosses several loops at once
                                           LoopCase{LoopType::Restart, -1, 7.5f, 5, 7, true},
                                           LoopCase{LoopType::Yoyo, -1, 3.25f, 7.5f, 3, true}));

TEST_F(TweenRunnerTest, RealTimeTweensAndDelayedCallsRunWhileTimeIsStopped) {
    int called = 0;
    runner.DelayedCall(0.5f, [&] { ++called; });  // real time by default
    runner.DelayedCall(
        0.5f, [&] { called += 100; }, false);  // scaled time
    Tween scaled = FloatTo(box, 10, 1).SetEase(Ease::Linear);
    Box real;
    // SetUpdate(true) puts this tween on real time, unlike the scaled one above.
    FloatTo(real, 10, 1).SetEase(Ease::Linear).SetUpdate(true);
    Run(0.6f, 0);  // time scale 0
    EXPECT_EQ(called, 1);
    EXPECT_FLOAT_EQ(box.value, 0);
    EXPECT_TRUE(scaled.IsPlaying());
    // One frame moves the value by 10 / 60, about 0.17, so the tolerance allows for one frame more
    // or less.
    EXPECT_NEAR(real.value, 6, 0.2f);
    // Scaled time now passes 0.5 s and adds 100. The real-time call has already fired once and
    // must not add to it again.
    Run(0.6f, 1);
    EXPECT_EQ(called, 101);
}

TEST_F(TweenRunnerTest, KillStopsWithoutCompletingAndKillWithCompleteLandsOnTheEnd) {
    int completed = 0, killed = 0;
    Tween tween =
        FloatTo(box, 10, 1).SetEase(Ease::Linear).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
    runner.Update(0.5f, 0.5f);
    // The value stays where the kill found it, at 5, and only OnKill is called.
    tween.Kill();
    runner.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(box.value, 5);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(killed, 1);
    EXPECT_FALSE(tween.IsActive());
    tween.Kill();  // a dead handle is harmless
    EXPECT_EQ(killed, 1);

    Box other;
    Tween second = FloatTo(other, 10, 1).OnComplete([&] { ++completed; });
    runner.Update(0.1f, 0.1f);
    // With true the tween first jumps to its end and fires OnComplete, although just a tenth of
    // its time has passed.
    second.Kill(true);
    EXPECT_FLOAT_EQ(other.value, 10);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenRunnerTest, CompleteJumpsToTheEndAndEndlessTweensFinishTheirLoop) {
    // Three Yoyo loops run forward, back and forward, so the final value is 10 and not the start.
    Tween finite = FloatTo(box, 10, 1).SetLoops(3, LoopType::Yoyo);
    finite.Complete();  // before it ever played
    EXPECT_FLOAT_EQ(box.value, 10);
    EXPECT_FALSE(finite.IsActive());

    Box other;
    int completed = 0;
    Tween endless = FloatTo(other, 10, 1).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete([&] {
        ++completed;
    });
    runner.Update(1.5f, 1.5f);  // backwards half of the second loop
    // An endless tween has no last loop, so Complete finishes the one being played. That one runs
    // backwards and therefore ends at 0.
    endless.Complete();
    EXPECT_FLOAT_EQ(other.value, 0);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(endless.IsActive());
}

TEST_F(TweenRunnerTest, CallbacksMayKillAndCreateTweensWhileRunning) {
    Tween self;
    // The callback refers to self by reference, so the handle must be assigned before the first
    // update calls it. It then changes the runner's tweens from inside Update, which the runner
    // has to survive.
    self = FloatTo(box, 10, 1).OnUpdate([&] {
        self.Kill();
        FloatTo(box, -1, 0.5f);  // starts next update
    });
    runner.Update(0.1f, 0.1f);
    EXPECT_FALSE(self.IsActive());
    EXPECT_EQ(runner.ActiveCount(), 1u);
    // The full second is more than the new tween's 0.5 s, so it lands on -1 in one step.
    runner.Update(1, 1);
    EXPECT_FLOAT_EQ(box.value, -1);
}

TEST_F(TweenRunnerTest, DestroyedTargetKillsItsTweensBeforeTheyTouchIt) {
    // The box lives on the heap so that it can be freed in mid-tween, while the raw pointer in the
    // lambdas is left dangling. The runner has to check the lifetime before it calls either of
    // them.
    auto doomed = std::make_unique<Box>();
    Box* raw = doomed.get();
    int killed = 0;
    Tween tween = runner
                      .To<float>(
                          doomed->lifetime.Watch(), [raw] { return raw->value; },
                          [raw](float v) { raw->value = v; }, 1, 1)
                      .OnKill([&] { ++killed; });
    // A sequence has no target of its own here, so it must learn from its step that the box has
    // gone.
    Sequence seq = runner.CreateSequence();
    seq.Append(MoveTo(*doomed, Vector3{1}, 1));
    runner.Update(0.1f, 0.1f);
    doomed.reset();  // the sanitizer build catches any access after this
    runner.Update(0.1f, 0.1f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(killed, 1);
    EXPECT_EQ(runner.ActiveCount(), 0u);
}

TEST_F(TweenRunnerTest, KillTweensOfStopsEveryTweenOfOneTarget) {
    Box other;
    FloatTo(box, 1, 1);
    MoveTo(box, Vector3{1}, 1);
    FloatTo(other, 1, 1);
    // The lifetime identifies the target, whatever the value type: the float and the vector tween
    // of box both go, and the tween of other remains.
    EXPECT_EQ(runner.KillTweensOf(box.lifetime), 2);
    EXPECT_EQ(runner.ActiveCount(), 1u);
}

TEST_F(TweenRunnerTest, RewindRestoresTheStartAndRestartPlaysAgain) {
    box.value = 2;
    Tween tween = FloatTo(box, 10, 1).SetEase(Ease::Linear);
    runner.Update(0.5f, 0.5f);
    // Rewind writes the start value 2 back at once and pauses the tween. It stays usable through
    // its handle, so Restart can play it from there: 2 + 8 * 0.25 = 4.
    tween.Rewind();
    EXPECT_FLOAT_EQ(box.value, 2);
    EXPECT_FALSE(tween.IsPlaying());
    runner.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(box.value, 2);
    tween.Restart();
    runner.Update(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(box.value, 4);
}

TEST_F(TweenRunnerTest, SequencePlaysStepsInOrderWithJoinsIntervalsAndCallbacks) {
    std::vector<std::string> log;
    Box fade;
    fade.value = 1;
    // Append puts a step at the current end, and Join starts a step together with the last
    // appended one. The joined fade is longer than its neighbour, so it pushes the end to 2.5 and
    // the last callback waits for it. InsertCallback takes an absolute time and leaves the end
    // alone.
    Sequence seq = runner.CreateSequence();
    seq.AppendCallback([&] { log.push_back("begin"); })
        .Append(FloatTo(box, 1, 0.2f).SetEase(Ease::Linear))  // 0 .. 0.2
        .AppendInterval(0.3f)                                 // .. 0.5
        .Append(FloatTo(box, 3, 1).SetEase(Ease::Linear))     // 0.5 .. 1.5, starts from 1
        .Join(FloatTo(fade, 0, 2).SetEase(Ease::Linear))      // 0.5 .. 2.5
        .InsertCallback(1.0f, [&] { log.push_back("middle"); })
        .AppendCallback([&] { log.push_back("end"); });
    seq.OnComplete([&] { log.push_back("done"); });
    EXPECT_FLOAT_EQ(seq.Duration(), 2.5f);

    runner.Update(0.1f, 0.1f);
    EXPECT_FLOAT_EQ(box.value, 0.5f);
    runner.Update(0.3f, 0.3f);  // 0.4: in the interval
    EXPECT_FLOAT_EQ(box.value, 1);
    EXPECT_FLOAT_EQ(fade.value, 1);  // joined step not reached yet
    // The second move is half done, 1 + 2 * 0.5 = 2, but the fade has played just 0.5 of its 2 s
    // and stands at 0.75. The callback at exactly 1.0 has already fired.
    runner.Update(0.6f, 0.6f);       // 1.0
    EXPECT_FLOAT_EQ(box.value, 2);
    EXPECT_FLOAT_EQ(fade.value, 0.75f);
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "middle"}));
    // A step far past the end still fires what is left in order: the last callback of the sequence
    // comes before its OnComplete.
    runner.Update(5, 5);
    EXPECT_FLOAT_EQ(box.value, 3);
    EXPECT_FLOAT_EQ(fade.value, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "middle", "end", "done"}));
    EXPECT_FALSE(seq.IsActive());
}

// A step that has ended sets nothing more while its sequence plays on: a
// running step on the same value keeps it, and the ended one stays ended.
TEST_F(TweenRunnerTest, AnEndedStepIsLeftAloneWhileItsSequencePlaysOn) {
    int shortSets = 0;
    Tween shortStep = runner.To<float>(
        box.lifetime.Watch(), [this] { return box.value; },
        [&](float v) {
            box.value = v;
            ++shortSets;
        },
        3, 1);
    Sequence seq = runner.CreateSequence();
    // Both steps write the same value from time 0. At 1 s the long one is at 2.5, but the short
    // one writes after it and leaves 3. Later only the long one may write, so 1.5 s gives 5 * 0.75
    // = 3.75.
    seq.Insert(0, FloatTo(box, 5, 2).SetEase(Ease::Linear)).Insert(0, shortStep.SetEase(Ease::Linear));
    runner.Update(1, 1);
    EXPECT_FLOAT_EQ(box.value, 3);
    const int setsWhileRunning = shortSets;
    runner.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(box.value, 3.75f);
    EXPECT_EQ(shortSets, setsWhileRunning);
    EXPECT_EQ(shortStep.CompletedLoops(), 1);
    runner.Update(1, 1);
    EXPECT_FLOAT_EQ(box.value, 5);
    EXPECT_FALSE(seq.IsActive());
}

// The ended step still notices its target going: the sequence ends with it.
TEST_F(TweenRunnerTest, AnEndedStepWhoseTargetGoesStillEndsItsSequence) {
    auto doomed = std::make_unique<Box>();
    Sequence seq = runner.CreateSequence();
    // The move ends at 0.5 s while the joined float keeps the sequence going until 2 s, so at 1 s
    // the doomed box belongs to an ended step.
    seq.Append(MoveTo(*doomed, Vector3{1}, 0.5f)).Join(FloatTo(box, 1, 2));
    runner.Update(1, 1);
    EXPECT_TRUE(seq.IsActive());
    doomed.reset();
    runner.Update(0.1f, 0.1f);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenRunnerTest, LoopingSequenceRewindsItsStepsAndFiresCallbacksEveryPass) {
    int calls = 0;
    Sequence seq = runner.CreateSequence();
    seq.Append(FloatTo(box, 1, 0.5f).SetEase(Ease::Linear))
        .Append(FloatTo(box, 0.5f, 0.5f).SetEase(Ease::Linear))
        .InsertCallback(0.25f, [&] { ++calls; });
    seq.SetLoops(3);
    // The new pass must put the value back to the 0 it had before the first step, so half way to 1
    // is 0.5. Starting from the 0.5 left by the first pass would give 0.75. The callback at 0.25 s
    // is reached exactly and counts.
    runner.Update(1.25f, 1.25f);  // second pass, first step half way
    EXPECT_FLOAT_EQ(box.value, 0.5f);
    EXPECT_EQ(calls, 2);
    runner.Update(10, 10);
    EXPECT_FLOAT_EQ(box.value, 0.5f);
    EXPECT_EQ(calls, 3);
}

TEST_F(TweenRunnerTest, YoyoSequencePlaysBackToItsStart) {
    Sequence seq = runner.CreateSequence();
    seq.Append(FloatTo(box, 2, 1).SetEase(Ease::Linear))
        .Append(MoveTo(box, Vector3{4}, 1).SetEase(Ease::Linear));
    seq.SetLoops(2, LoopType::Yoyo);
    // One pass takes 2 s, so 2.5 s lies at 1.5 s on the way back. The second step is half undone,
    // and the first has not been touched yet and holds 2.
    runner.Update(2.5f, 2.5f);  // backwards, half way through the second step
    EXPECT_FLOAT_EQ(box.value, 2);
    EXPECT_FLOAT_EQ(box.position.x, 2);
    runner.Update(2, 2);
    EXPECT_FLOAT_EQ(box.value, 0);
    EXPECT_FLOAT_EQ(box.position.x, 0);
}

TEST_F(TweenRunnerTest, NestedSequenceAndChildDelaysKeepTheirPlace) {
    Box other;
    Sequence inner = runner.CreateSequence();
    inner.Append(MoveTo(box, Vector3{1}, 1).SetEase(Ease::Linear));
    Sequence outer = runner.CreateSequence();
    // A child's delay takes up room in its parent: 1 s for inner, 0.5 s of delay and 1 s of play
    // make 2.5 s. At 2 s the last step has therefore played for half a second.
    outer.Append(inner).Append(FloatTo(other, 1, 1).SetEase(Ease::Linear).SetDelay(0.5f));
    EXPECT_FLOAT_EQ(outer.Duration(), 2.5f);
    runner.Update(2, 2);
    EXPECT_FLOAT_EQ(box.position.x, 1);
    EXPECT_FLOAT_EQ(other.value, 0.5f);
    // Steps are driven by their sequence: killing one alone is ignored.
    inner.Kill();
    EXPECT_TRUE(inner.IsActive());
    outer.Kill();
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(TweenRunnerTest, ASequenceRefusesToHoldItsOwnAncestor) {
    Sequence inner = runner.CreateSequence();
    inner.Append(FloatTo(box, 1, 1).SetEase(Ease::Linear));
    Sequence outer = runner.CreateSequence();
    outer.Append(inner);
    // The call is ignored, so inner keeps its length of 1 and both sequences still play to their
    // end.
    inner.Append(outer);  // would hold itself and never play
    EXPECT_FLOAT_EQ(inner.Duration(), 1);
    runner.Update(1, 1);
    EXPECT_FLOAT_EQ(box.value, 1);
    EXPECT_FALSE(outer.IsActive());
}

TEST_F(TweenRunnerTest, PunchSwingsAndEndsAtTheStart) {
    box.position = Vector3{1};
    float peak = 0;
    runner
        .Punch(
            box.lifetime.Watch(), [this] { return box.position; }, [this](Vector3 v) { box.position = v; },
            Vector3{0.1f}, 0.5f, 1, 1)
        .SetEase(Ease::Linear)
        .OnUpdate([&] { peak = std::max(peak, box.position.y - 1); });
    Run(0.5f);
    // The sum of the float frames may fall just short of 0.5 s, so one more frame makes sure that
    // the punch is over before the exact comparison.
    runner.Update(kTweenFrame, kTweenFrame);
    EXPECT_EQ(box.position, Vector3{1});
    EXPECT_GT(peak, 0.05f);
    EXPECT_LE(peak, 0.1f);
    // More vibrato swings past the start, scaled by elasticity.
    EXPECT_LT(PunchTweener::Curve(0.15f, 10, 1), 0);
    // Elasticity 0 removes the swing to the other side, so the same point that was negative above
    // is now 0.
    EXPECT_FLOAT_EQ(PunchTweener::Curve(0.15f, 10, 0), 0);
}

TEST_F(TweenRunnerTest, ShakeStaysWithinItsStrengthEndsAtTheStartAndRepeatsWithTheSeed) {
    auto shake = [&](Box& target, std::vector<Vector3>& trail) {
        runner
            .Shake(
                target.lifetime.Watch(), [&target] { return target.position; },
                [&target](Vector3 v) { target.position = v; }, Vector3{0.25f}, 0.5f, 10, 90, true)
            .OnUpdate([&] { trail.push_back(target.position); });
    };
    Random random(7);
    // The service keeps a pointer to this local object, so it must not be used once the test body
    // ends. The fixture's destructor clears the entry.
    Service<Random>::Set(&random);
    Box a, b;
    std::vector<Vector3> first, second;
    shake(a, first);
    Run(0.6f);
    // Seeding again lets the second shake draw the same numbers as the first. Both boxes start at
    // 0 and get the same frames, so the trails can be compared exactly.
    random.Seed(7);
    shake(b, second);
    Run(0.6f);
    EXPECT_EQ(first, second);
    EXPECT_EQ(a.position, Vector3{0});
    bool moved = false;
    for (const Vector3& p : first) {
        EXPECT_LE(std::abs(p.x), 0.25f + 1e-5f);
        // A shake that stays at 0 would pass the checks for limits, seed and end, so some visible
        // movement is required too.
        moved = moved || glm::length(p) > 0.05f;
    }
    EXPECT_TRUE(moved);
}

TEST_F(TweenRunnerTest, JumpHopsAndLandsOnTheEnd) {
    float highest = 0;
    runner
        .Jump(
            box.lifetime.Watch(), [this] { return box.position; }, [this](Vector3 v) { box.position = v; },
            Vector3{2, 0, 0}, 3, 1, 0.5f)
        .OnUpdate([&] { highest = std::max(highest, box.position.y); });
    // The single hop peaks at half time, where the vertical part is the full height of 3 and x is
    // half way to 2.
    runner.Update(0.25f, 0.25f);
    EXPECT_FLOAT_EQ(box.position.x, 1);
    EXPECT_FLOAT_EQ(box.position.y, 3);
    runner.Update(0.25f, 0.25f);
    EXPECT_EQ(box.position, (Vector3{2, 0, 0}));
    EXPECT_FLOAT_EQ(highest, 3);
}

TEST_F(TweenRunnerTest, FloatTweenHandsItsValueOver) {
    std::vector<float> seen;
    runner.Float(0.2f, 1, 0.4f, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear);
    runner.Update(0.2f, 0.2f);
    runner.Update(0.2f, 0.2f);
    // Creating the tween must not call the setter, so two updates give two values. The assertion
    // stops the test before the indexing below could go out of range.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_FLOAT_EQ(seen[0], 0.6f);
    EXPECT_FLOAT_EQ(seen[1], 1);
}

TEST_F(TweenRunnerTest, HandlesOutliveTheirRunner) {
    Tween tween;
    {
        TweenRunner local;
        // No lifetime is passed here; just the end of the runner can make this handle inactive,
        // and Kill on it afterwards must do nothing.
        tween = local.To<float>([] { return 0.0f; }, [](float) {}, 1, 1);
        EXPECT_TRUE(tween.IsActive());
    }
    EXPECT_FALSE(tween.IsActive());
    tween.Kill();
}

}  // namespace
}  // namespace zorvic::platform
