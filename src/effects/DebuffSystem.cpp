/*
 * Steps the effects of attack targets that are out of their pool. Start has to run before Update,
 * which uses the filter and view set there.
 */
#include "effects/DebuffSystem.h"

#include "combat/AttackTargetComponent.h"
#include "combat/IBuffable.h"
#include "core/InPoolMarker.h"
#include "effects/CarriesEffectsMarker.h"
#include "effects/IEffectTarget.h"
#include "platform/ecs/World.h"

namespace zorvic::effects {

void DebuffSystem::Start(platform::World& world) {
    world_ = &world;
    targets_ = world.GetView<platform::With<combat::AttackTargetComponent>, platform::Without<core::InPoolMarker>>();
    carriers_ = &world.GetFilter<platform::With<CarriesEffectsMarker>, platform::Without<core::InPoolMarker>>();
}

void DebuffSystem::Update(float deltaTime) {
    if (carriers_->IsEmpty()) return;
    // The targets' own order, as every frame before: effects that kill or
    // draw random numbers meet them in the same order.
    targets_.Each([this, deltaTime](platform::Entity entity, combat::AttackTargetComponent& component) {
        combat::IBuffable* buffable = component.buffable;
        if (!buffable) return;
        // An effect that leaves during ProcessBuffs does not take the mark along; the next pass
        // finds the list empty and removes it.
        if (buffable->Buffs().empty()) {
            world_->Remove<CarriesEffectsMarker>(entity);
            return;
        }
        // A target without IEffectTarget cannot ask to wait and is processed. A waiting one keeps
        // both its list and its mark.
        if (const auto* target = dynamic_cast<const IEffectTarget*>(buffable); target && !target->BuffsRunning())
            return;
        buffable->ProcessBuffs(deltaTime);
    });
}

}  // namespace zorvic::effects
