/*
 * Counts down idleTime, which is kept on the enemy, and asks for Walk once it runs out; while
 * isBashed holds, the countdown stands still.
 */
#include "enemies/states/IdleState.h"

#include "enemies/Enemy.h"
#include "enemies/states/StateSupport.h"
#include "platform/services/Random.h"

namespace zorvic::enemies {

void IdleState::Enter() {
    statable->idleTime = statable->stats.isPatrol ? 0 : states::Rng().Range(3.0f, 6.0f);
}

void IdleState::ProcessState(float deltaTime) {
    if (statable->isBashed) return;
    statable->idleTime -= deltaTime;
    if (statable->idleTime <= 0) stateController->ChangeState(StateType::Walk);
}

}  // namespace zorvic::enemies
