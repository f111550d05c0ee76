#include "effects/DebuffSystem.h"

#include "combat/AttackTargetComponent.h"
#include "combat/IBuffable.h"
#include "core/InPoolMarker.h"
#include "effects/IEffectTarget.h"
#include "platform/ecs/World.h"

namespace zorvic::effects {

void DebuffSystem::Start(platform::World& world) {
    targets_ = world.GetView<platform::With<combat::AttackTargetComponent>, platform::Without<core::InPoolMarker>>();
}

void DebuffSystem::Update(float deltaTime) {
    targets_.Each([deltaTime](platform::Entity, combat::AttackTargetComponent& component) {
        combat::IBuffable* buffable = component.buffable;
        if (!buffable || buffable->Buffs().empty()) return;
        if (const auto* target = dynamic_cast<const IEffectTarget*>(buffable); target && !target->BuffsRunning())
            return;
        buffable->ProcessBuffs(deltaTime);
    });
}

}  // namespace zorvic::effects
