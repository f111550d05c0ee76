/*
 * Aims and fires a level shot in steps set by the attack clip's events. Entry only fires the
 * trigger; StatableOnAttackStart sets rotate_, which lets ProcessState turn the enemy and refresh
 * direction_, and StatableOnPreform clears it, which freezes the aim. StatableOnAttack then shoots
 * along the frozen direction_, so the hero can step aside between the two events. Exit hides the
 * line and resets the trigger, which covers an attack broken off midway.
 */
#include "enemies/states/CrossbowShot.h"

#include <algorithm>

#include "enemies/Enemy.h"
#include "enemies/projectiles/Arrow.h"
#include "enemies/states/StateSupport.h"
#include "hero/Player.h"
#include "platform/animation/Animator.h"
#include "platform/base/Service.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/LineRenderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

namespace zorvic::enemies {

using platform::Vector3;

void CrossbowShot::ReadFields(platform::FieldReader& reader) {
    reader.ReadTemplate("arrow", arrow);
    reader.ReadOptional("arrowSpeed", arrowSpeed);
    // Negated so that NaN fails too.
    if (!(arrowSpeed > 0)) reader.Fail("arrowSpeed", "must be above 0");
}

void CrossbowShot::Init(ITypedStateController<Enemy>& controller, Enemy& unit) {
    EnemyState::Init(controller, unit);
    player_ = platform::Service<hero::Player>::Find();
}

void CrossbowShot::Enter() {
    if (!player_) player_ = platform::Service<hero::Player>::Find();
    if (statable->animator) statable->animator->SetTrigger("Attack");
    rotate_ = false;
}

void CrossbowShot::Exit() {
    if (statable->animator) statable->animator->ResetTrigger("Attack");
    ShowLine(false);
    rotate_ = false;
}

void CrossbowShot::ShowLine(bool shown) {
    if (statable->target) statable->target->GetSceneObject().SetActive(shown);
}

void CrossbowShot::ProcessState(float deltaTime) {
    if (!rotate_) return;
    Enemy& enemy = *statable;
    platform::Transform& transform = enemy.GetTransform();
    const Vector3 muzzle = enemy.shootingPoint->Position();
    Vector3 aim = states::HeroPosition(player_);
    // Aiming at the muzzle's own height keeps the line and the shot level, whatever the hero's
    // height.
    aim.y = muzzle.y;
    direction_ = aim - muzzle;
    // With the hero right at the muzzle there is no direction to normalize, so the facing and the
    // line stay as they are.
    if (glm::dot(direction_, direction_) <= 1e-8f) return;
    // The blend is 2 per second: a 0.02 s frame closes 0.04 of the gap, so the turn lags behind a
    // running hero. The clamp keeps a frame longer than half a second from overshooting.
    const float t = std::clamp(2 * deltaTime, 0.0f, 1.0f);
    Vector3 forward = transform.Forward();
    forward = glm::mix(forward, glm::normalize(direction_), t);
    forward.y = 0;
    // Blending two opposite directions can cancel out to nearly nothing; the old rotation is kept
    // then.
    if (glm::dot(forward, forward) > 1e-8f) {
        forward = glm::normalize(forward);
        transform.SetRotation(glm::quatLookAtLH(forward, Vector3(0, 1, 0)));
    }
    // The line follows the enemy's lagging facing, with the length of the muzzle's distance to the
    // hero.
    if (enemy.target) enemy.target->SetPositions(muzzle, muzzle + forward * glm::length(direction_));
}

void CrossbowShot::StatableOnAttackStart() {
    rotate_ = true;
    ShowLine(true);
    // The line starts where the crossbow points, not where it pointed last time.
    if (statable->target) {
        const Vector3 muzzle = statable->shootingPoint->Position();
        statable->target->SetPositions(muzzle, muzzle);
    }
}

void CrossbowShot::StatableOnPreform() {
    rotate_ = false;
    ShowLine(false);
}

void CrossbowShot::StatableOnAttack() {
    auto* scenes = platform::Service<platform::SceneManager>::Find();
    if (!scenes) return;
    const Vector3 muzzle = statable->shootingPoint->Position();
    Vector3 direction = direction_;
    direction.y = 0;
    // Normalizing a zero vector would give NaN, so a shot without a usable aim goes where the
    // enemy faces.
    if (glm::dot(direction, direction) <= 1e-8f) direction = statable->GetTransform().Forward();
    platform::SceneObject& object =
        scenes->Instantiate(arrow, muzzle, glm::quatLookAtLH(glm::normalize(direction), Vector3(0, 1, 0)));
    if (auto* bolt = object.GetBehaviour<Arrow>())
        bolt->Init(ArrowMode::Enemy, arrowSpeed, statable->stats.damage, direction);
}

void CrossbowShot::StatableOnAttackEnd() {
    stateController->ChangeState(StateType::MoveToPlayer);
}

}  // namespace zorvic::enemies
