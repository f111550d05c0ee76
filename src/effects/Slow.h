// Slow and Enfeeble: an enemy's blows slow the hero (Speed) or weaken it
// (Attack) by `slowValue` / `decreasingValue` percent for `duration` seconds.
// A new blow replaces the one before: the first such effect on the target is
// removed, then the new one applied, so the later duration and value hold.
// Authored on enemy groups: {"type": "Slow", "slowValue": 30, "duration": 2}.
#pragma once

#include "effects/ACarrier.h"
#include "effects/EffectPool.h"
#include "effects/StatEffect.h"

namespace zorvic::platform {
class FieldReader;
}

namespace zorvic::effects {

template <class TEffect>
class StatCarrier : public ACarrier {
public:
    void Apply(combat::IBuffable& target) override {
        if (TEffect* old = FirstBuff<TEffect>(target)) old->Remove(target);
        TEffect& effect = effects_.Take();
        effect.Init(Value(), duration);
        Offer(target, effect);
    }
    void Process(float) override {}

    float duration = 0;

protected:
    virtual float Value() const = 0;

private:
    EffectPool<TEffect> effects_;
};

class Slow final : public StatCarrier<SlowEffect> {
public:
    void ReadFields(platform::FieldReader& reader);
    float slowValue = 0;

protected:
    float Value() const override { return slowValue; }
};

class Enfeeble final : public StatCarrier<AttackDecreaseEffect> {
public:
    void ReadFields(platform::FieldReader& reader);
    float decreasingValue = 0;

protected:
    float Value() const override { return decreasingValue; }
};

}  // namespace zorvic::effects
