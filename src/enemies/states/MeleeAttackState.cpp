/*
 * Winds up facing the hero and strikes when remainingTimeToAttack, a timer kept on the enemy and
 * not counted down here, reaches zero. Strike is the part a derived class replaces; the turning
 * and the check for a dead hero around it stay the same.
 */
#include "enemies/states/MeleeAttackState.h"

#include "combat/HasTargetMarker.h"
#include "enemies/Enemy.h"
#include "enemies/states/StateSupport.h"
#include "combat/IModifier.h"
#include "hero/Player.h"
#include "platform/animation/Animator.h"
#include "platform/base/Service.h"
#include "platform/scene/Transform.h"
#include "platform/ecs/World.h"
#include "stats/StatType.h"

namespace zorvic::enemies {

void MeleeAttackState::Init(ITypedStateController<Enemy>& controller, Enemy& unit) {
    EnemyState::Init(controller, unit);
    player_ = platform::Service<hero::Player>::Find();
}

void MeleeAttackState::Enter() {
    if (platform::Animator* animator = statable->animator) {
        animator->SetBool("InAttack", true);
        animator->SetTrigger("NewAttack");
    }
    inAttack_ = true;
}

void MeleeAttackState::Exit() {
    if (statable->animator) statable->animator->SetBool("InAttack", false);
    inAttack_ = false;
}

void MeleeAttackState::Strike() {
    Enemy& enemy = *statable;
    // With no hero found the blow hits nothing, but the cooldown is still charged and the state
    // still changes.
    if (player_) {
        player_->ApplyDamage(enemy.stats.damage, combat::DamageType::Normal);
        enemy.ApplyDamage(player_->Stat(stats::StatType::ReturnDamage), combat::DamageType::Normal);
        for (const auto& modifier : enemy.stats.modifiers) {
            if (modifier) player_->ApplyBuff(*modifier);
        }
    }
    // Added rather than assigned, so a late blow doesn't stretch the rhythm: a timer at -0.1 with
    // cooldown 2 becomes 1.9.
    enemy.remainingTimeToAttack += enemy.cooldown;
    stateController->ChangeState(StateType::MoveToPlayer);
}

void MeleeAttackState::ProcessState(float deltaTime) {
    Enemy& enemy = *statable;
    // Covers a hero who wasn't there yet at Init.
    if (!player_) player_ = platform::Service<hero::Player>::Find();
    // The later steps run even when the blow has already changed the state.
    if (enemy.remainingTimeToAttack <= 0) Strike();
    const platform::Vector3 hero = states::HeroPosition(player_);
    // A 0.02 s frame gives a factor of 0.2, a fifth of the remaining turn; from 0.1 s on the enemy
    // faces the hero at once.
    states::TurnTowards(enemy.GetTransform(), hero, deltaTime * 10);
    if (player_ && player_->IsDead()) {
        stateController->ChangeState(StateType::MoveToSpawner);
        enemy.GetWorld().Remove<combat::HasTargetMarker>(enemy.entity);
    }
    // In this class only Exit clears inAttack_, so a hero who runs out of reach doesn't call off a
    // blow already begun.
    if (states::FlatSqr(enemy.GetTransform().Position(), hero) > enemy.sqrAttackRadius && !inAttack_)
        stateController->ChangeState(StateType::MoveToPlayer);
}

}  // namespace zorvic::enemies
