// Poison: stacking damage over time. Each hit adds a PoisonEffect (damage
// every tickTimer seconds for `duration` seconds) while the target holds fewer
// than `count` of them; at the cap nothing happens, and no stack is refreshed.
#pragma once

#include "effects/ACarrier.h"
#include "effects/EffectPool.h"
#include "effects/PoisonEffect.h"

namespace zorvic::effects {

class Poison final : public ACarrier {
public:
    void Apply(combat::IBuffable& target) override;
    void Process(float) override {}
    // "Deals 12 poison damage for 6 seconds"
    std::string ToString() const override;

    float damage = 0;
    float duration = 6;
    float tickTimer = 1;
    int count = 1;

private:
    EffectPool<PoisonEffect> stacks_;
};

}  // namespace zorvic::effects
