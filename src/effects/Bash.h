// Bash: the attacker's stun chance on hit. Once ready (1.5 s after the last
// stun, and not during the first 1.5 s), a hit stuns with the chance of the
// attacker's Bash stat for 1.5 s, showing `particles` above the target.
#pragma once

#include <string>

#include "effects/ACarrier.h"
#include "effects/BashEffect.h"
#include "effects/BashImmune.h"
#include "effects/EffectPool.h"

namespace zorvic::effects {

class Bash final : public ACarrier {
public:
    static constexpr float kCooldown = 1.5f;
    static constexpr float kStunSeconds = 1.5f;

    void Apply(combat::IBuffable& target) override;
    void Process(float deltaTime) override;

    bool isBashReady = false;
    float bashTimer = kCooldown;
    float currentBashTimer = 0;
    std::string particles;

private:
    EffectPool<BashImmune> immunes_;
    EffectPool<BashEffect> stuns_;
};

}  // namespace zorvic::effects
