// BurnEffect: the burning look on a target of the fire aura; the aura itself
// deals the damage and lays a fresh burn on every tick.
#pragma once

#include <string>

#include "effects/ATimedEffect.h"

namespace zorvic::effects {

class BurnEffect final : public ATimedEffect {
public:
    void Init(float seconds, std::string particleName) {
        duration = seconds;
        particles = std::move(particleName);
    }
    void Apply(combat::IBuffable& target) override {
        ShowParticles(target, particles);
        Join(target);
    }
    void Process(float deltaTime) override {
        if (CountDown(deltaTime) && buffable) Remove(*buffable);
    }
    void Remove(combat::IBuffable& target) override { Leave(target); }

    std::string particles;
};

}  // namespace zorvic::effects
