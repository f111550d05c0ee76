/*
 * Advances the enemies that are out of the pool, one after another: timers first, then death,
 * healing, the decision to chase the hero, and last the current state's own step. Start stores the
 * world and the two views and has to run before Update. The distances read here are squared, to
 * match the radii kept by Enemy.
 */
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
    enemies_ = world.GetView<With<EnemyComponent, combat::AttackTargetComponent>, Without<core::InPoolMarker>>();
    heroes_ = &world.GetFilter<With<hero::PlayerComponent>>();
}

void EnemyBehaviourSystem::Update(float deltaTime) {
    if (heroes_->IsEmpty()) return;
    // A hero that cannot be targeted halts the whole pass, timers and healing included.
    if (world_->Has<combat::DisabledTargetMarker>(heroes_->GetEntity(0))) return;

    // A state change may add the target marker, so the loop runs under the
    // view's lock; the target is read each time from the entry.
    for (auto [entity, component, target] : enemies_.Iterate()) {
        Enemy* enemy = component.enemy;
        EnemyStateController* machine = enemy ? enemy->stateController : nullptr;
        if (!machine) continue;
        EnemyStats& stats = enemy->stats;

        enemy->Process(deltaTime);
        // Comes before the healing below, so an enemy at zero health dies instead of regenerating.
        if (stats.currentHealth <= 0 && machine->CurrentState() != StateType::Death)
            machine->ChangeState(StateType::Death);

        if (machine->CurrentState() != StateType::Death && stats.currentHealth < stats.maxHealth) {
            stats.currentHealth += stats.healthRegen * deltaTime;
            // Far from the hero an enemy also regains a tenth of its maximum each second: 20 a
            // second at 200 health, on top of healthRegen.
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
        // Runs the state chosen above within the same frame.
        machine->ProcessState(deltaTime);
    }
}

}  // namespace zorvic::enemies
