/*
 * Entry zeroes the clock and drops the agent's path, so an old destination doesn't carry the enemy
 * on through the stun; updates count up to bashDuration, and the exit hides the effect.
 */
#include "enemies/states/BashedState.h"

#include "enemies/Enemy.h"
#include "enemies/states/StateSupport.h"
#include "platform/animation/Animator.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneObject.h"

namespace zorvic::enemies {

void BashedState::ReadFields(platform::FieldReader& reader) {
    reader.ReadOptional("bashDuration", bashDuration);
    // Negated so that NaN is refused along with negative numbers; 0 passes and ends the stun at
    // the first update.
    if (!(bashDuration >= 0)) reader.Fail("bashDuration", "must not be negative");
}

void BashedState::Enter() {
    elapsed_ = 0;
    if (statable->animator) statable->animator->SetTrigger("Bash");
    if (statable->bashEffect) statable->bashEffect->SetActive(true);
    states::ClearPath(*statable);
}

void BashedState::Exit() {
    if (statable->bashEffect) statable->bashEffect->SetActive(false);
}

void BashedState::ProcessState(float deltaTime) {
    elapsed_ += deltaTime;
    if (elapsed_ >= bashDuration) stateController->ChangeState(StateType::MoveToPlayer);
}

}  // namespace zorvic::enemies
