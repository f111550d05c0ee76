/*
 * Sets the way to chillingPosition once on entry and from then on only polls for arrival; an enemy
 * without an enabled agent counts as arrived and idles at the first update.
 */
#include "enemies/states/MoveToSpawn.h"

#include "combat/HasTargetMarker.h"
#include "enemies/Enemy.h"
#include "enemies/states/StateSupport.h"
#include "platform/ecs/World.h"
#include "ui/HPBarAPI.h"

namespace zorvic::enemies {

void MoveToSpawn::Enter() {
    Enemy& enemy = *statable;
    enemy.GetWorld().Remove<combat::HasTargetMarker>(enemy.entity);
    states::SetDestination(enemy, enemy.chillingPosition);
    if (enemy.hpBar) enemy.hpBar->SetShow(false, 0);
}

void MoveToSpawn::ProcessState(float /*deltaTime*/) {
    if (states::Arrived(statable->navMeshAgent)) stateController->ChangeState(StateType::Idle);
}

}  // namespace zorvic::enemies
