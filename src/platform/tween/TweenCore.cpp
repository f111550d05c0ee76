/*
 * Maps a playhead time to a loop and an eased fraction, applies that to the target and fires
 * callbacks on the way. GoTo is the centre: it captures the start once, walks the loops crossed,
 * applies, then reports the end. A callback or a lost target may kill the tween at each of these
 * steps, so GoTo tests for that before going on. Killing only marks the core; the runner frees it
 * later.
 */
#include "platform/tween/TweenCore.h"

#include <cmath>
#include <limits>
#include <utility>

#include "platform/tween/TweenRunner.h"

namespace zorvic::platform {

namespace {
// A huge frame step over a very short endless loop would otherwise fire
// millions of loop callbacks in one frame.
constexpr int kMaxLoopCallbacksPerStep = 1000;
}  // namespace

double TweenCore::Span() const {
    const int n = EffectiveLoops();
    if (n < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(delay) + static_cast<double>(duration) * n;
}

void TweenCore::Fire(Callback& callback) {
    if (!callback) return;
    // Moved out so the callback may replace itself while it runs.
    Callback running = std::move(callback);
    // A moved-from function is in an unspecified state, so it is emptied before the test below
    // relies on it.
    callback = nullptr;
    running();
    if (!callback) callback = std::move(running);
}

// A sequence does not play on with a child whose target is gone: the outermost tween is ended.
void TweenCore::LoseTarget() {
    TweenCore* root = this;
    while (root->parent) root = root->parent;
    root->MarkKilled(true);
}

bool TweenCore::SafeApply(float eased, int loop, bool backward) {
    if (!TargetAlive()) {
        LoseTarget();
        return false;
    }
    Apply(eased, loop, backward);
    return !killed;
}

void TweenCore::MarkKilled(bool fireOnKill) {
    if (killed) return;
    // Set before OnKilled and onKill run, so a kill from inside them returns at the top.
    killed = true;
    playing = false;
    OnKilled();
    if (runner) runner->NoteChanged();
    if (fireOnKill) Fire(onKill);
}

void TweenCore::GoTo(double to) {
    if (killed) return;
    if (to < 0) to = 0;
    elapsed = to;
    if (to < delay) return;
    if (!started) {
        started = true;
        if (!TargetAlive() || !Startup()) {
            LoseTarget();
            return;
        }
        Fire(onStart);
        if (killed) return;
    }

    const double t = to - delay;
    int n = EffectiveLoops();
    int loop = 0;
    double fraction = 1;
    bool reachedEnd = false;
    if (duration <= 0) {
        // An instant tween ends at once; an endless one plays a single loop.
        if (n < 0) n = 1;
        loop = n - 1;
        reachedEnd = true;
    } else {
        const double full =
            n < 0 ? std::numeric_limits<double>::infinity() : static_cast<double>(duration) * n;
        if (t >= full) {
            // The end counts as the last loop at fraction 1, not the next one at 0, so the end
            // value stays shown.
            loop = n - 1;
            reachedEnd = true;
        } else {
            // Delay 1, duration 2 and playhead 4.5 give t 3.5, loop 1 and fraction 0.75; a yoyo
            // tween shows that loop at 0.25.
            loop = static_cast<int>(std::floor(t / duration));
            fraction = (t - static_cast<double>(loop) * duration) / duration;
        }
    }

    if (!reachedEnd) complete = false;
    if (loop < completedLoops) completedLoops = loop;  // moved backwards (inside a yoyo sequence)
    // Jumping from loop 0 to 5000 moves the count to 4000, so the last 1000 loops are reported.
    if (loop - completedLoops > kMaxLoopCallbacksPerStep) completedLoops = loop - kMaxLoopCallbacksPerStep;
    while (completedLoops < loop) {
        OnLoopBoundary(completedLoops);
        if (killed) return;
        ++completedLoops;
        Fire(onStepComplete);
        if (killed) return;
    }

    const bool backward = loopType == LoopType::Yoyo && loop % 2 == 1;
    const float f = static_cast<float>(fraction);
    if (!SafeApply(EaseFraction(backward ? 1 - f : f), loop, backward)) return;
    Fire(onUpdate);
    if (killed) return;

    // The complete flag keeps the end from being reported again while the playhead rests there.
    // The last loop is reported here, as the walk above stops one short. Children are not killed,
    // so their sequence can still drive them.
    if (reachedEnd && !complete) {
        complete = true;
        completedLoops = n;
        Fire(onStepComplete);
        if (killed) return;
        Fire(onComplete);
        if (killed) return;
        if (parent == nullptr && autoKill) MarkKilled(true);
    }
}

void TweenCore::Complete() {
    if (killed || complete) return;
    if (!IsEndless()) {
        GoTo(Span());
        return;
    }
    // Endless: finish the loop in progress and stop there.
    if (!started) GoTo(delay);
    if (killed) return;
    const double t = elapsed - delay;
    // With duration 2 and t 3 this is loop 1; under yoyo it runs backwards and so finishes at 0,
    // not 1.
    const int loop = duration > 0 ? static_cast<int>(std::floor(t / duration)) : 0;
    const bool backward = loopType == LoopType::Yoyo && loop % 2 == 1;
    if (!SafeApply(EaseFraction(backward ? 0.0f : 1.0f), loop, backward)) return;
    complete = true;
    Fire(onComplete);
    if (killed) return;
    if (parent == nullptr && autoKill) MarkKilled(true);
}

void TweenCore::OnRewind() {
    SafeApply(EaseFraction(0), 0, false);
}

void TweenCore::Rewind() {
    if (killed) return;
    if (started) {
        OnRewind();
        if (killed) return;
    }
    elapsed = 0;
    completedLoops = 0;
    complete = false;
    playing = false;
}

}  // namespace zorvic::platform
