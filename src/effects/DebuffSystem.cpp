#include "effects/DebuffSystem.h"

#include "combat/AttackTargetComponent.h"
#include "combat/IBuffable.h"
#include "core/InPoolMarker.h"
#include "effects/IEffectTarget.h"
#include "platform/ecs/World.h"

namespace zorvic::effects {

void DebuffSystem::Start(platform::World& world) {
    targets_ = &world.GetFilter<platform::With<combat::AttackTargetComponent>, platform::Without<core::InPoolMarker>>();
}

void DebuffSystem::Update(float deltaTime) {
    const auto lock = targets_->Locked();
    const int count = targets_->Count();
    for (int i = 0; i < count; ++i) {
        if (targets_->GetEntity(i).IsNull()) continue;
        combat::IBuffable* buffable = targets_->Get<combat::AttackTargetComponent>(i).buffable;
        if (!buffable || buffable->Buffs().empty()) continue;
        if (const auto* target = dynamic_cast<const IEffectTarget*>(buffable); target && !target->BuffsRunning())
            continue;
        buffable->ProcessBuffs(deltaTime);
    }
}

}  // namespace zorvic::effects
