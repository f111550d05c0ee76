// TweenRunner: owns every running tween and advances them once per frame
// (after the update systems) with the frame's scaled and unscaled time.
// Nothing is allocated per frame; making a tween allocates its state once.
// Tweens made during an update start playing on the next one. A tween whose
// target is destroyed is killed before it would touch it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/base/Lifetime.h"
#include "platform/base/Math.h"
#include "platform/services/Random.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/ValueTweener.h"

namespace zorvic::platform {

class TweenRunner {
public:
    TweenRunner() = default;
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    void Update(float deltaTime, float unscaledDeltaTime);

    // A value through a getter and a setter; unguarded (the caller owns the lifetime)
    // or guarded by the target's lifetime.
    template <class T>
    Tween To(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
        return To<T>(LifetimeWatch{}, false, std::move(getter), std::move(setter), end, duration);
    }
    template <class T>
    Tween To(LifetimeWatch target, std::function<T()> getter, std::function<void(T)> setter, T end,
             float duration) {
        return To<T>(std::move(target), true, std::move(getter), std::move(setter), end, duration);
    }

    Tween Punch(LifetimeWatch target, std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
    Tween Shake(LifetimeWatch target, std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                Vector3 strength, float duration, int vibrato = 10, float randomness = 90,
                bool fadeOut = true);
    Tween Jump(LifetimeWatch target, std::function<Vector3()> getter, std::function<void(Vector3)> setter,
               Vector3 end, float power, int jumps, float duration);
    // A float from one value to another, handed to onUpdate every frame.
    Tween Float(float from, float to, float duration, std::function<void(float)> onUpdate);
    // Calls back after delay seconds, in real time unless told otherwise.
    Tween DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = true);
    Sequence CreateSequence();

    // Kills every tween watching the target's lifetime; returns how many.
    int KillTweensOf(const Lifetime& target, bool complete = false);
    void KillAll();
    // Top-level tweens and sequences still alive.
    std::size_t ActiveCount() const;

    // The shakes draw their seeds here; the registered Random service when there is one.
    void SetRandom(Random* random) { random_ = random; }

private:
    friend class Tween;
    friend class Sequence;
    friend class TweenCore;

    struct Slot {
        std::unique_ptr<TweenCore> core;
        std::uint32_t generation = 0;
    };

    // Keeps cores alive while callbacks run; frees killed ones when the last guard ends.
    class Guard {
    public:
        explicit Guard(TweenRunner& runner) : runner_(runner) { ++runner_.depth_; }
        ~Guard() {
            if (--runner_.depth_ == 0 && runner_.changed_) runner_.Compact();
        }
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;

    private:
        TweenRunner& runner_;
    };

    template <class T>
    Tween To(LifetimeWatch target, bool guarded, std::function<T()> getter, std::function<void(T)> setter,
             T end, float duration) {
        auto core = std::make_unique<ValueTweener<T>>();
        core->getter = std::move(getter);
        core->setter = std::move(setter);
        core->endSetting = end;
        core->duration = duration;
        core->hasTarget = guarded;
        core->target = std::move(target);
        return Register(std::move(core));
    }

    Tween Register(std::unique_ptr<TweenCore> core);
    TweenCore* Resolve(std::uint32_t index, std::uint32_t generation) const;
    void NoteChanged() { changed_ = true; }
    void Compact();
    void Free(TweenCore* core);
    std::uint64_t NextSeed();

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<std::uint32_t> active_;  // top-level, in creation order
    std::vector<std::unique_ptr<TweenCore>> graveyard_;
    int depth_ = 0;
    bool changed_ = false;
    Random* random_ = nullptr;
    Random ownRandom_;
    Lifetime lifetime_;
};

}  // namespace zorvic::platform
