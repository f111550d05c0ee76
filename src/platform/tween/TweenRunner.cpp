/*
 * Owns the tween cores in reusable slots, steps the top-level ones on each update and frees killed
 * ones in a separate pass. The factory methods fill in a core and give it to Register, which
 * returns a handle of slot index and generation. Callbacks may create or kill tweens while a loop
 * is running, so killing only marks a core and Compact removes it. Sequence children keep their
 * slots but are stepped through their sequence.
 */
#include "platform/tween/TweenRunner.h"

#include "platform/base/Service.h"
#include "platform/tween/CallbackTweener.h"
#include "platform/tween/JumpTweener.h"
#include "platform/tween/PunchTweener.h"
#include "platform/tween/SequenceCore.h"
#include "platform/tween/ShakeTweener.h"

namespace zorvic::platform {

TweenRunner::~TweenRunner() {
    // Handles see the runner gone before any core is destroyed.
    lifetime_.End();
    ++depth_;
    for (auto& slot : slots_) {
        // Flagged directly and not through MarkKilled, so no onKill runs during teardown.
        if (slot.core) slot.core->killed = true;
    }
}

Tween TweenRunner::Register(std::unique_ptr<TweenCore> core) {
    std::uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    core->runner = this;
    core->slot = index;
    slots_[index].core = std::move(core);
    active_.push_back(index);
    return Tween(this, lifetime_.Watch(), index, slots_[index].generation);
}

TweenCore* TweenRunner::Resolve(std::uint32_t index, std::uint32_t generation) const {
    if (index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[index];
    // The generation tells a reused slot from the one the handle was made for. A killed core
    // counts as gone even before it is freed.
    if (slot.generation != generation || !slot.core || slot.core->killed) return nullptr;
    return slot.core.get();
}

void TweenRunner::Update(float deltaTime, float unscaledDeltaTime) {
    Guard guard(*this);
    // Taken up front, so tweens created by callbacks wait for the next update. An index stays
    // valid when active_ grows, where an iterator might not.
    const std::size_t count = active_.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenCore* core = slots_[active_[i]].core.get();
        if (!core || core->killed || core->parent || !core->playing || core->complete) continue;
        const float dt = (core->ignoreTimeScale ? unscaledDeltaTime : deltaTime) * core->timeScale;
        // A zero or negative step leaves the tween still: with deltaTime 0, only tweens on
        // unscaled time go on.
        if (dt <= 0) continue;
        core->GoTo(core->elapsed + dt);
    }
}

// Takes a sequence's children along, because Compact drops living children from active_ without
// freeing them.
void TweenRunner::Free(TweenCore* core) {
    if (auto* seq = dynamic_cast<SequenceCore*>(core)) {
        for (const auto& item : seq->Items()) {
            if (item.tween) Free(item.tween);
        }
    }
    Slot& slot = slots_[core->slot];
    // Handles holding the old number stop resolving, even after the slot is used again.
    ++slot.generation;
    // Destruction waits in the graveyard until active_ has been filtered, since destroying
    // callbacks can run the destructors of what they captured. It also keeps core valid for the
    // next line.
    graveyard_.push_back(std::move(slot.core));
    freeSlots_.push_back(core->slot);
}

void TweenRunner::Compact() {
    changed_ = false;
    ++depth_;  // destructors below must not re-enter
    std::erase_if(active_, [this](std::uint32_t index) {
        TweenCore* core = slots_[index].core.get();
        if (!core) return true;
        if (core->killed) {
            Free(core);
            return true;
        }
        // A tween placed in a sequence leaves the list but keeps its slot, so handles to it still
        // resolve.
        return core->parent != nullptr;
    });
    graveyard_.clear();
    --depth_;
}

std::uint64_t TweenRunner::NextSeed() {
    // A generator set on this runner comes first, then the shared service, then the runner's own.
    Random* random = random_ ? random_ : Service<Random>::Find();
    return (random ? random : &ownRandom_)->Next();
}

namespace {

// A vector tween of a guarded target through a getter and a setter.
template <class Core>
std::unique_ptr<Core> MakeVectorCore(LifetimeWatch target, std::function<Vector3()> getter,
                                     std::function<void(Vector3)> setter, float duration) {
    auto core = std::make_unique<Core>();
    core->getter = std::move(getter);
    core->setter = std::move(setter);
    core->duration = duration;
    // Without this flag the watch would be ignored and the tween would count as alive for good.
    core->hasTarget = true;
    core->target = std::move(target);
    return core;
}

}  // namespace

Tween TweenRunner::Punch(LifetimeWatch target, std::function<Vector3()> getter,
                         std::function<void(Vector3)> setter, Vector3 punch, float duration, int vibrato,
                         float elasticity) {
    auto core =
        MakeVectorCore<PunchTweener>(std::move(target), std::move(getter), std::move(setter), duration);
    core->punch = punch;
    core->vibrato = vibrato;
    core->elasticity = elasticity;
    return Register(std::move(core));
}

Tween TweenRunner::Shake(LifetimeWatch target, std::function<Vector3()> getter,
                         std::function<void(Vector3)> setter, Vector3 strength, float duration, int vibrato,
                         float randomness, bool fadeOut) {
    auto core =
        MakeVectorCore<ShakeTweener>(std::move(target), std::move(getter), std::move(setter), duration);
    core->strength = strength;
    core->vibrato = vibrato;
    core->randomness = randomness;
    core->fadeOut = fadeOut;
    core->seed = NextSeed();
    // Offset takes progress as a place along evenly spaced points; the default OutQuad would crowd
    // them towards the start.
    core->ease = Ease::Linear;
    return Register(std::move(core));
}

Tween TweenRunner::Jump(LifetimeWatch target, std::function<Vector3()> getter,
                        std::function<void(Vector3)> setter, Vector3 end, float power, int jumps,
                        float duration) {
    auto core =
        MakeVectorCore<JumpTweener>(std::move(target), std::move(getter), std::move(setter), duration);
    core->endSetting = end;
    core->power = power;
    core->jumps = jumps;
    core->ease = Ease::Linear;
    return Register(std::move(core));
}

// Sets no getter and no target: the start is given, and nothing but its end or a kill stops the
// tween, so whatever onUpdate refers to must outlive it.
Tween TweenRunner::Float(float from, float to, float duration, std::function<void(float)> onUpdate) {
    auto core = std::make_unique<ValueTweener<float>>();
    core->hasFrom = true;
    core->from = from;
    core->endSetting = to;
    core->setter = std::move(onUpdate);
    core->duration = duration;
    return Register(std::move(core));
}

// The wait is the duration and the callback sits in onComplete, so calling OnComplete on the
// returned handle replaces it. Three loops of 2 seconds fire it once, after 6.
Tween TweenRunner::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    auto core = std::make_unique<CallbackTweener>();
    core->duration = delay;
    core->ease = Ease::Linear;
    core->ignoreTimeScale = ignoreTimeScale;
    core->onComplete = std::move(callback);
    return Register(std::move(core));
}

Sequence TweenRunner::CreateSequence() {
    auto core = std::make_unique<SequenceCore>();
    core->ease = Ease::Linear;
    return Sequence(Register(std::move(core)));
}

// Matches top-level tweens by their own target; sequence children are passed over. The count
// includes tweens that completing has already killed.
int TweenRunner::KillTweensOf(const Lifetime& target, bool complete) {
    Guard guard(*this);
    const LifetimeWatch watch = target.Watch();
    int killed = 0;
    const std::size_t count = active_.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenCore* core = slots_[active_[i]].core.get();
        if (!core || core->killed || core->parent || !core->hasTarget || !core->target.SameAs(watch))
            continue;
        if (complete) core->Complete();
        core->MarkKilled(true);
        ++killed;
    }
    return killed;
}

void TweenRunner::KillAll() {
    Guard guard(*this);
    const std::size_t count = active_.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenCore* core = slots_[active_[i]].core.get();
        // Nothing is completed first, so targets stay where they are while onKill still fires.
        if (core && !core->parent) core->MarkKilled(true);
    }
}

std::size_t TweenRunner::ActiveCount() const {
    std::size_t n = 0;
    for (std::uint32_t index : active_) {
        const TweenCore* core = slots_[index].core.get();
        // Killed cores may stay listed until Compact runs, so they are left out; paused tweens and
        // completed ones that were kept do count.
        if (core && !core->killed && !core->parent) ++n;
    }
    return n;
}

}  // namespace zorvic::platform
