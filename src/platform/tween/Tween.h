// Tween: a handle to a running tween of a TweenRunner. Handles are cheap to
// copy and safe to keep: once the tween is killed or completed (or its runner
// is gone) every call is a no-op and IsActive() is false. Settings chain:
//   runner.To(...).SetEase(Ease::OutBack).SetLoops(-1, LoopType::Yoyo).OnComplete(done);
#pragma once

#include <cstdint>
#include <functional>

#include "platform/base/Lifetime.h"
#include "platform/tween/Easing.h"
#include "platform/tween/TweenCore.h"
#include "platform/tween/ValueTweener.h"

namespace zorvic::platform {

class TweenRunner;

class Tween {
public:
    Tween() = default;

    bool IsActive() const { return Core() != nullptr; }
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds played after the delay, over all loops.
    float Elapsed() const;
    // One loop, without the delay.
    float Duration() const;
    int CompletedLoops() const;

    Tween& SetEase(Ease ease);
    Tween& SetEase(std::function<float(float)> curve);
    // loops -1 plays without end.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetDelay(float seconds);
    // With true the tween runs on unscaled (real) time.
    Tween& SetUpdate(bool ignoreTimeScale);
    Tween& SetTimeScale(float scale);
    // With false a completed tween stays (paused at its end) until killed.
    Tween& SetAutoKill(bool autoKill);
    // The end is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    // Starts from the given value instead of the current one (value tweens only).
    template <class T>
    Tween& From(T value) {
        if (auto* core = dynamic_cast<ValueTweener<T>*>(Core()); core && !core->started) {
            core->hasFrom = true;
            core->from = value;
        }
        return *this;
    }

    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    // After every loop, the last included.
    Tween& OnStepComplete(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    // Stops the tween where it is (or at its end with complete). A tween inside a
    // sequence is controlled by its sequence: these calls ignore it.
    void Kill(bool complete = false);
    void Complete();
    void Pause();
    void Play();
    void TogglePause();
    // Back to the start values, paused.
    void Rewind();
    void Restart();

protected:
    friend class TweenRunner;
    friend class Sequence;
    Tween(TweenRunner* runner, LifetimeWatch runnerAlive, std::uint32_t index, std::uint32_t generation)
        : runner_(runner), runnerAlive_(std::move(runnerAlive)), index_(index), generation_(generation) {}

    TweenCore* Core() const;
    // Core of a top-level tween only (sequence children are driven by their sequence).
    TweenCore* TopCore() const;
    template <class F>
    Tween& Set(F&& apply) {
        if (TweenCore* core = Core()) apply(*core);
        return *this;
    }

    TweenRunner* runner_ = nullptr;
    LifetimeWatch runnerAlive_;
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace zorvic::platform
