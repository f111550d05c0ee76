/*
 * Damages the enemies around the attacker on a timer and renews their burning look. Process
 * gathers time until tickTimer is reached, then for each enemy deals the damage first and swaps
 * its burn second.
 */
#include "effects/Fire.h"

#include "combat/AttackTargetComponent.h"
#include "combat/IDamagable.h"
#include "core/FloatExtension.h"
#include "effects/FXConfig.h"
#include "effects/IAttacker.h"
#include "platform/ecs/World.h"

namespace zorvic::effects {

void Fire::Process(float deltaTime) {
    if (!attacker_) return;
    timer += deltaTime;
    if (timer < tickTimer) return;
    platform::World& world = attacker_->AttackerWorld();
    const std::string& look = attacker_->Fx().burn;
    for (const platform::Entity enemy : attacker_->EnemiesInRadius(kRadius)) {
        auto* target = world.TryGet<combat::AttackTargetComponent>(enemy);
        if (!target || !target->target) continue;
        target->target->ApplyDamage(damage, combat::DamageType::Fire);
        combat::IBuffable* buffable = target->buffable;
        if (!buffable) continue;
        // The old burn goes first, so that burns do not pile up on an enemy from tick to tick.
        if (BurnEffect* old = FirstBuff<BurnEffect>(*buffable)) old->Remove(*buffable);
        BurnEffect& burn = burns_.Take();
        // The burn lasts the time gathered, such as 0.75 s when a frame overshoots 0.7.
        burn.Init(timer, look);
        Offer(*buffable, burn);
    }
    timer = 0;
}

std::string Fire::ToString() const {
    return "Deals " + core::FloatExtension::Format(damage) + " fire damage every second";
}

}  // namespace zorvic::effects
