/*
 * Steers the enemy at the hero by setting the destination afresh at each update while out of
 * reach, then hands over to Attack. The leash to the home point is tested first, so an enemy too
 * far out turns back even with the hero in reach.
 */
#include "enemies/states/ChasePlayer.h"

#include "enemies/Enemy.h"
#include "enemies/states/StateSupport.h"
#include "hero/Player.h"
#include "platform/base/Service.h"
#include "platform/navigation/NavMeshAgent.h"
#include "ui/HPBarAPI.h"

namespace zorvic::enemies {

void ChasePlayer::Init(ITypedStateController<Enemy>& controller, Enemy& unit) {
    EnemyState::Init(controller, unit);
    player_ = platform::Service<hero::Player>::Find();
}

void ChasePlayer::Enter() {
    if (!statable->hpBar) return;
    const float provoked = statable->remainingAggressionTime;
    // The bar shows for what is left of the provocation, or for 5 without one: 2 left gives 2, 0
    // gives 5.
    statable->hpBar->SetShow(true, provoked > 0 ? provoked : 5.0f);
}

void ChasePlayer::Exit() {
    states::ClearPath(*statable);
}

void ChasePlayer::ProcessState(float /*deltaTime*/) {
    Enemy& enemy = *statable;
    if (!player_) player_ = platform::Service<hero::Player>::Find();
    const platform::Vector3 here = enemy.GetTransform().Position();
    const float chase = enemy.stats.chasingDistance;
    // Squares are compared to spare the root: with chasingDistance 10, standing 11 out gives 121
    // against 100.
    if (states::FlatSqr(here, enemy.chillingPosition) > chase * chase && enemy.remainingAggressionTime <= 0) {
        stateController->ChangeState(StateType::MoveToSpawner);
        return;
    }
    const platform::Vector3 hero = states::HeroPosition(player_);
    const platform::NavMeshAgent* agent = enemy.navMeshAgent;
    const bool pathPending = agent && agent->PathPending();
    const bool farByPath = agent && agent->RemainingDistance() > enemy.stats.attackRadius;
    // A wall can put the hero near in a straight line but far on foot, so both distances must be
    // within reach. In reach with the timer still above attackTime, neither branch runs and the
    // enemy waits.
    if (pathPending || farByPath || states::FlatSqr(here, hero) > enemy.sqrAttackRadius) {
        states::SetDestination(enemy, hero);
    } else if (enemy.remainingTimeToAttack <= enemy.attackTime) {
        stateController->ChangeState(StateType::Attack);
    }
}

}  // namespace zorvic::enemies
