// TweenCore: the state and timing shared by every tween kind (value tweens,
// punches, shakes, jumps, delayed calls, sequences). It turns a playhead
// (delay included) into a loop index and an eased fraction and fires the
// callbacks; the kinds only apply the fraction to their target. Owned by the
// TweenRunner; game code holds Tween handles, never cores.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/base/Lifetime.h"
#include "platform/tween/Easing.h"

namespace zorvic::platform {

class TweenRunner;

enum class LoopType {
    Restart,      // every loop plays from the start
    Yoyo,         // odd loops play backwards
    Incremental,  // every loop continues from where the last one ended
};

class TweenCore {
public:
    using Callback = std::function<void()>;

    virtual ~TweenCore() = default;

    // Settings.
    float duration = 0;
    float delay = 0;
    int loops = 1;  // -1 = endless
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    std::function<float(float)> customEase;  // wins over ease when set
    bool ignoreTimeScale = false;
    float timeScale = 1;
    bool autoKill = true;
    bool relative = false;

    Callback onStart, onUpdate, onStepComplete, onComplete, onKill;

    // State.
    bool playing = true;
    bool started = false;
    bool complete = false;
    bool killed = false;
    int completedLoops = 0;
    double elapsed = 0;  // playhead, delay included
    TweenCore* parent = nullptr;
    TweenRunner* runner = nullptr;
    std::uint32_t slot = 0;  // in the runner

    // Whether the target is watched, and the watch (a tween without a target is always alive).
    bool hasTarget = false;
    LifetimeWatch target;

    bool TargetAlive() const { return !hasTarget || target.Alive(); }
    bool IsEndless() const { return loops < 0 && parent == nullptr; }
    // Loops as played: an endless tween inside a sequence plays once.
    int EffectiveLoops() const { return loops < 0 ? (parent ? 1 : -1) : (loops == 0 ? 1 : loops); }
    // Delay plus every loop; infinite for an endless top-level tween.
    double Span() const;

    // Ended at `to` already, with nothing to report there again: going to
    // `to` would change nothing (a lost target is still found by GoTo).
    bool RestsAt(double to) const { return complete && to == elapsed && !onUpdate && TargetAlive(); }
    // Moves the playhead to `to` (delay included) and applies the target,
    // firing the callbacks crossed on a forward move. Stops early when killed.
    void GoTo(double to);
    // Jumps to the end: the last loop's end, or the current loop's end when endless.
    void Complete();
    // Back to the start values and paused.
    void Rewind();

    float EaseFraction(float t) const { return customEase ? customEase(t) : Easing::Evaluate(ease, t); }

    // Ends the tween: marks it (and a sequence's children) killed and fires onKill.
    void MarkKilled(bool fireOnKill);

protected:
    // Captures start values the first time the playhead passes the delay.
    // False when the target is gone (the tween is then killed).
    virtual bool Startup() { return true; }
    // Applies loop `loop` at the eased fraction of the tween's course
    // (already turned around for a backward yoyo loop).
    virtual void Apply(float eased, int loop, bool backward) = 0;
    // A loop ended and the next one starts (sequences finish and rewind their children).
    virtual void OnLoopBoundary(int finishedLoop) { (void)finishedLoop; }
    // Shows the start values (a sequence rewinds its children instead).
    virtual void OnRewind();
    virtual void OnKilled() {}

    void Fire(Callback& callback);
    // Applies with the target guard; false when the tween was killed.
    bool SafeApply(float eased, int loop, bool backward);
    void LoseTarget();

    friend class SequenceCore;
};

}  // namespace zorvic::platform
