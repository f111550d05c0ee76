/*
 * Plays out a death in two stretches: entry books the kill, stops the agent and schedules the
 * loot, and the exit readies the enemy for another use. The loot call runs on the tween runner,
 * apart from deathTimer.
 */
#include "enemies/states/DeathState.h"

#include "combat/DisabledTargetMarker.h"
#include "combat/HasTargetMarker.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyKills.h"
#include "platform/animation/Animator.h"
#include "platform/base/Service.h"
#include "platform/ecs/World.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/scene/SceneObject.h"
#include "ui/HPBarAPI.h"
#include "ui/UiTweens.h"

namespace zorvic::enemies {

void DeathState::Enter() {
    Enemy& enemy = *statable;
    deathTimer = kDeathSeconds;
    if (enemy.animator) enemy.animator->SetTrigger("Death");
    if (enemy.navMeshAgent) enemy.navMeshAgent->SetEnabled(false);
    EnemyKills::BookOnDeath(enemy);
    enemy.RemoveDebuffs();
    // Real time: a slowed game still pays half a second after the kill.
    const platform::LifetimeWatch alive = enemy.GetSceneObject().lifetime.Watch();
    if (platform::TweenRunner* tweens = ui::UiTweens()) {
        tweens->DelayedCall(
            kLootDelay,
            [&enemy, alive] {
                // The enemy is captured by reference and may be destroyed during the delay, so the
                // watch is asked before it is touched.
                if (alive) enemy.DropLoot();
            },
            true);
    } else {
        // Without a tween runner nothing could make the delayed call, so the loot drops at once.
        enemy.DropLoot();
    }
}

void DeathState::Exit() {
    Enemy& enemy = *statable;
    if (enemy.hpBar) enemy.hpBar->SetShow(false, 0);
    platform::World& world = enemy.GetWorld();
    world.Remove<combat::HasTargetMarker>(enemy.entity);
    world.Remove<combat::DisabledTargetMarker>(enemy.entity);
    // Undoes the switch-off in Enter, before OnDeath is called as the last step.
    if (enemy.navMeshAgent) enemy.navMeshAgent->SetEnabled(true);
    enemy.OnDeath();
}

void DeathState::ProcessState(float deltaTime) {
    deathTimer -= deltaTime;
    if (deathTimer > 0) return;
    // Should another update come before the state is left, it counts down from 2 instead of asking
    // for the change again.
    deathTimer = 2;
    stateController->ChangeState(StateType::Idle);
}

}  // namespace zorvic::enemies
