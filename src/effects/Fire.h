// Fire: the burning aura of a fire weapon. Every tickTimer seconds (0.7 s from
// the item) each live enemy within 2.5 of the attacker takes `damage` as Fire
// damage and burns anew for the time the tick took. It does nothing on a hit.
#pragma once

#include "effects/ACarrier.h"
#include "effects/BurnEffect.h"
#include "effects/EffectPool.h"

namespace zorvic::effects {

class Fire final : public ACarrier {
public:
    static constexpr float kRadius = 2.5f;

    void Apply(combat::IBuffable&) override {}
    void Process(float deltaTime) override;
    // "Deals 12 fire damage every second"
    std::string ToString() const override;

    float timer = 0;
    float damage = 0;
    float tickTimer = 0.7f;

private:
    EffectPool<BurnEffect> burns_;
};

}  // namespace zorvic::effects
