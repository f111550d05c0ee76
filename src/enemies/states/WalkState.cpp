/*
 * Picks one point on entry, walks there and idles on arrival.
 */
#include "enemies/states/WalkState.h"

#include "enemies/Enemy.h"
#include "enemies/EnemySpawner.h"
#include "enemies/states/StateSupport.h"
#include "platform/navigation/NavMeshAgent.h"

namespace zorvic::enemies {

void WalkState::Enter() {
    Enemy& enemy = *statable;
    // The stroll's pace is set on the agent itself: a stats speed of 4 walks at 2.
    if (enemy.navMeshAgent) enemy.navMeshAgent->speed = enemy.stats.speed * 0.5f;
    // An enemy without a spawner (a dungeon's) strolls about where it stands.
    const platform::Vector3 point =
        enemy.spawner ? enemy.spawner->RandomPoint(states::Rng()) : enemy.chillingPosition;
    states::SetDestination(enemy, point);
}

void WalkState::Exit() {
    states::ClearPath(*statable);
    // The full speed must come back here, since chasing, fleeing and going home use the agent's
    // speed as they find it.
    if (statable->navMeshAgent) statable->navMeshAgent->speed = statable->stats.speed;
}

void WalkState::ProcessState(float /*deltaTime*/) {
    if (states::Arrived(statable->navMeshAgent)) stateController->ChangeState(StateType::Idle);
}

}  // namespace zorvic::enemies
