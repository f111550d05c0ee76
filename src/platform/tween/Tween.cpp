/*
 * Turns handle calls into reads and writes of a core owned by the runner. The core is looked up
 * anew on each call from slot index and generation, so a handle whose tween has ended yields a
 * default value or does nothing. Settings reach sequence children too, while playback control goes
 * through TopCore and skips them.
 */
#include "platform/tween/Tween.h"

#include <algorithm>

#include "platform/tween/TweenRunner.h"

namespace zorvic::platform {

TweenCore* Tween::Core() const {
    // The alive check must come before the lookup, because runner_ dangles once the runner is
    // gone.
    if (!runner_ || !runnerAlive_.Alive()) return nullptr;
    return runner_->Resolve(index_, generation_);
}

TweenCore* Tween::TopCore() const {
    TweenCore* core = Core();
    return core && core->parent == nullptr ? core : nullptr;
}

bool Tween::IsPlaying() const {
    const TweenCore* core = Core();
    return core && core->playing && !core->complete;
}

bool Tween::IsComplete() const {
    const TweenCore* core = Core();
    return core && core->complete;
}

float Tween::Elapsed() const {
    const TweenCore* core = Core();
    // The playhead includes the delay: 0.4 seconds into a delay of 1 would read -0.6 without the
    // clamp.
    return core ? static_cast<float>(std::max(0.0, core->elapsed - core->delay)) : 0.0f;
}

float Tween::Duration() const {
    const TweenCore* core = Core();
    return core ? core->duration : 0.0f;
}

int Tween::CompletedLoops() const {
    const TweenCore* core = Core();
    return core ? core->completedLoops : 0;
}

Tween& Tween::SetEase(Ease ease) {
    return Set([&](TweenCore& c) {
        c.ease = ease;
        // A curve set earlier has to go, because customEase wins over ease.
        c.customEase = nullptr;
    });
}
Tween& Tween::SetEase(std::function<float(float)> curve) {
    return Set([&](TweenCore& c) { c.customEase = std::move(curve); });
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    return Set([&](TweenCore& c) {
        // Any negative count becomes -1; zero is stored as it is and plays as one loop.
        c.loops = loops < 0 ? -1 : loops;
        c.loopType = type;
    });
}
Tween& Tween::SetDelay(float seconds) {
    return Set([&](TweenCore& c) {
        // Once started, loop time is counted from the delay, so changing it would shift the tween
        // along its course.
        if (!c.started && !c.parent) c.delay = std::max(0.0f, seconds);
    });
}
Tween& Tween::SetUpdate(bool ignoreTimeScale) {
    return Set([&](TweenCore& c) { c.ignoreTimeScale = ignoreTimeScale; });
}
Tween& Tween::SetTimeScale(float scale) {
    return Set([&](TweenCore& c) { c.timeScale = scale; });
}
Tween& Tween::SetAutoKill(bool autoKill) {
    return Set([&](TweenCore& c) { c.autoKill = autoKill; });
}
Tween& Tween::SetRelative(bool relative) {
    return Set([&](TweenCore& c) {
        if (!c.started) c.relative = relative;
    });
}
Tween& Tween::OnStart(std::function<void()> callback) {
    return Set([&](TweenCore& c) { c.onStart = std::move(callback); });
}
Tween& Tween::OnUpdate(std::function<void()> callback) {
    return Set([&](TweenCore& c) { c.onUpdate = std::move(callback); });
}
Tween& Tween::OnStepComplete(std::function<void()> callback) {
    return Set([&](TweenCore& c) { c.onStepComplete = std::move(callback); });
}
Tween& Tween::OnComplete(std::function<void()> callback) {
    return Set([&](TweenCore& c) { c.onComplete = std::move(callback); });
}
Tween& Tween::OnKill(std::function<void()> callback) {
    return Set([&](TweenCore& c) { c.onKill = std::move(callback); });
}

void Tween::Kill(bool complete) {
    TweenCore* core = TopCore();
    if (!core) return;
    TweenRunner::Guard guard(*runner_);
    if (complete) core->Complete();
    // Completing may already have killed the tween through autoKill; this then returns at once, so
    // onKill does not fire twice.
    core->MarkKilled(true);
}

void Tween::Complete() {
    TweenCore* core = TopCore();
    if (!core) return;
    TweenRunner::Guard guard(*runner_);
    core->Complete();
}

void Tween::Pause() {
    if (TweenCore* core = TopCore()) core->playing = false;
}

void Tween::Play() {
    // Does not wake a completed tween: Update skips it until Rewind clears the flag.
    if (TweenCore* core = TopCore()) core->playing = true;
}

void Tween::TogglePause() {
    if (TweenCore* core = TopCore()) core->playing = !core->playing;
}

void Tween::Rewind() {
    TweenCore* core = TopCore();
    if (!core) return;
    TweenRunner::Guard guard(*runner_);
    core->Rewind();
}

void Tween::Restart() {
    TweenCore* core = TopCore();
    if (!core) return;
    TweenRunner::Guard guard(*runner_);
    core->Rewind();
    // Rewind leaves the tween paused, and may kill it when the target is gone. It keeps started
    // set, so the new run reuses the captured start values and does not fire onStart again.
    if (!core->killed) core->playing = true;
}

}  // namespace zorvic::platform
