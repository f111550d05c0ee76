// PoisonEffect: one poison stack. It deals its damage as Poison damage every
// tickTimer seconds while it lasts (six ticks of one second with the item's
// values); stacks are counted and capped by the carrier.
#pragma once

#include <string>

#include "effects/ATimedEffect.h"

namespace zorvic::effects {

class PoisonEffect final : public ATimedEffect {
public:
    void Init(float damagePerTick, float seconds, float tickSeconds, std::string particleName) {
        damage = damagePerTick;
        duration = seconds;
        tickTimer = tickSeconds;
        currentTick = 0;
        particles = std::move(particleName);
    }
    void Apply(combat::IBuffable& target) override {
        Join(target);
        ShowParticles(target, particles);
    }
    void Process(float deltaTime) override;
    void Remove(combat::IBuffable& target) override { Leave(target); }

    float damage = 0;
    float tickTimer = 1;
    float currentTick = 0;
    std::string particles;
};

}  // namespace zorvic::effects
