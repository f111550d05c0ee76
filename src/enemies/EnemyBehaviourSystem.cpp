#include "enemies/EnemyBehaviourSystem.h"

#include <algorithm>

#include "combat/AttackTargetComponent.h"
#include "combat/DisabledTargetMarker.h"
#include "enemies/EnemyComponent.h"
#include "combat/HasTargetMarker.h"
#include "core/InPoolMarker.h"
#include "hero/PlayerComponent.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyStateController.h"
#include "platform/ecs/World.h"

namespace zorvic::enemies {

using platform::With;
using platform::Without;

void EnemyBehaviourSystem::Start(platform::World& world) {
    world_ = &world;
    enemies_ = &world.GetFilter<With<EnemyComponent, combat::AttackTargetComponent>, Without<core::InPoolMarker>>();
    heroes_ = &world.GetFilter<With<hero::PlayerComponent>>();
}

void EnemyBehaviourSystem::Update(float deltaTime) {
    if (heroes_->IsEmpty()) return;
    if (world_->Has<combat::DisabledTargetMarker>(heroes_->GetEntity(0))) return;

    const auto lock = enemies_->Locked();
    const int count = enemies_->Count();
    for (int i = 0; i < count; ++i) {
        const platform::Entity entity = enemies_->GetEntity(i);
        if (entity.IsNull()) continue;
        Enemy* enemy = enemies_->Get<EnemyComponent>(i).enemy;
        EnemyStateController* machine = enemy ? enemy->stateController : nullptr;
        if (!machine) continue;
        const combat::AttackTargetComponent& target = enemies_->Get<combat::AttackTargetComponent>(i);
        EnemyStats& stats = enemy->stats;

        enemy->Process(deltaTime);
        if (stats.currentHealth <= 0 && machine->CurrentState() != StateType::Death)
            machine->ChangeState(StateType::Death);

        if (machine->CurrentState() != StateType::Death && stats.currentHealth < stats.maxHealth) {
            stats.currentHealth += stats.healthRegen * deltaTime;
            if (target.distanceToPlayer > kFarAwaySqr) stats.currentHealth += stats.maxHealth * 0.1f * deltaTime;
            stats.currentHealth = std::min(stats.currentHealth, stats.maxHealth);
            enemy->UpdateHealthView(true);
        }

        const StateType state = machine->CurrentState();
        if ((state == StateType::Idle || state == StateType::Walk) && !enemy->isBashed) {
            const float distance = target.distanceToPlayer;
            if (distance <= enemy->sqrAgreesionRadius) {
                machine->ChangeState(StateType::MoveToPlayer);
                world_->Set<combat::HasTargetMarker>(entity);
                enemy->chillingPosition = target.position;
            }
            if (enemy->remainingAggressionTime > 0 && distance <= enemy->sqrAgreesionAttackRadius) {
                machine->ChangeState(StateType::MoveToPlayer);
                world_->Set<combat::HasTargetMarker>(entity);
            }
        }
        machine->ProcessState(deltaTime);
    }
}

}  // namespace zorvic::enemies
