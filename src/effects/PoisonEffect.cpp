#include "effects/PoisonEffect.h"

#include "combat/IDamagable.h"

namespace zorvic::effects {

void PoisonEffect::Process(float deltaTime) {
    combat::IBuffable* target = buffable;
    if (!target) return;
    duration -= deltaTime;
    currentTick += deltaTime;
    if (currentTick >= tickTimer) {
        target->Damagable().ApplyDamage(damage, combat::DamageType::Poison);
        currentTick -= tickTimer;
    }
    // The hit may have removed every effect (a killed target); only one still
    // on it runs out.
    if (duration <= 0 && Joined() && buffable == target) Remove(*target);
}

}  // namespace zorvic::effects
