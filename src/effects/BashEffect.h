// BashEffect: a stun. The target stands still (its animation frozen, its
// state machine idle, noticing nobody) until the time runs out, and cannot be
// stunned again for 3 s from the start: applying it gives the target a
// BashImmune first, and a target holding one refuses the stun. The look (its
// particles) floats above the target's head.
#pragma once

#include <string>

#include "effects/ATimedEffect.h"
#include "effects/EffectPool.h"

namespace zorvic::effects {

class BashImmune;

class BashEffect final : public ATimedEffect {
public:
    static constexpr float kImmuneSeconds = 3;

    // The particles shown (may be empty) and the pool of the immunity it grants.
    void Init(float seconds, std::string particleName, EffectPool<BashImmune>& immunes) {
        duration = seconds;
        particles = std::move(particleName);
        immunes_ = &immunes;
    }

    void Apply(combat::IBuffable& target) override;
    void Process(float deltaTime) override {
        if (CountDown(deltaTime) && buffable) Remove(*buffable);
    }
    void Remove(combat::IBuffable& target) override;

    std::string particles;

private:
    EffectPool<BashImmune>* immunes_ = nullptr;
};

}  // namespace zorvic::effects
