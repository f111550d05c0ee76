/*
 * Lobs a shell at a marked spot, one step for each event of the attack clip. StatableOnPreform
 * places the mark and StatableOnAttack aims at it, so the hero has the time between the two to get
 * clear. The mark belongs to this state until a shell takes it over, and mark_ is null whenever
 * there is nothing to clean up.
 */
#include "enemies/states/RangeAttackState.h"

#include "enemies/Enemy.h"
#include "enemies/projectiles/Projectile.h"
#include "enemies/states/StateSupport.h"
#include "hero/Player.h"
#include "platform/animation/Animator.h"
#include "platform/base/Service.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

namespace zorvic::enemies {

using platform::Vector3;

namespace {
constexpr float kLaunchHeight = 5;
}

void RangeAttackState::ReadFields(platform::FieldReader& reader) {
    reader.ReadTemplate("targetTemplate", targetTemplate, false);
    reader.ReadOptional("projectileSpeed", projectileSpeed);
    reader.ReadOptional("explosionRadius", explosionRadius);
    // Negated so that NaN fails along with zero and negative speeds.
    if (!(projectileSpeed > 0)) reader.Fail("projectileSpeed", "must be above 0");
    if (!(explosionRadius >= 0)) reader.Fail("explosionRadius", "must not be negative");
}

void RangeAttackState::Init(ITypedStateController<Enemy>& controller, Enemy& unit) {
    EnemyState::Init(controller, unit);
    player_ = platform::Service<hero::Player>::Find();
}

void RangeAttackState::Enter() {
    if (!player_) player_ = platform::Service<hero::Player>::Find();
    if (statable->HeroUntargetable()) stateController->ChangeState(StateType::MoveToSpawner);
    rotate_ = false;
    // The clip's events drive the shot.
    if (statable->animator) statable->animator->SetTrigger("Attack");
}

void RangeAttackState::Exit() {
    if (statable->animator) statable->animator->ResetTrigger("Attack");
    // Removes only a mark that no shell has taken; after a normal shot mark_ is already null and
    // nothing happens.
    DropMark();
    rotate_ = false;
}

void RangeAttackState::DropMark() {
    // The mark is a scene object that can go without this state's doing. The pointer wouldn't show
    // that, so the watch is asked before the mark is touched.
    if (mark_ && markAlive_) mark_->Destroy();
    mark_ = nullptr;
}

void RangeAttackState::ProcessState(float deltaTime) {
    if (!rotate_) return;
    const Vector3 hero = states::HeroPosition(player_);
    direction_ = hero - statable->GetTransform().Position();
    states::TurnTowards(statable->GetTransform(), hero, deltaTime * 10);
}

void RangeAttackState::StatableOnAttackStart() {
    rotate_ = true;
}

void RangeAttackState::StatableOnPreform() {
    rotate_ = false;
    // A mark left from an earlier event goes first, since the pointer about to be overwritten is
    // the only hold on it.
    DropMark();
    auto* scenes = platform::Service<platform::SceneManager>::Find();
    if (!scenes || targetTemplate.empty()) return;
    Vector3 at = states::HeroPosition(player_);
    // The mark lies at the enemy's own height: a hero at y 3 before an enemy at y 0 is marked at y
    // 0.
    at.y = statable->GetTransform().Position().y;
    mark_ = &scenes->Instantiate(targetTemplate, at, platform::Quaternion(1, 0, 0, 0));
    // A watch covers one object, so it is renewed together with the pointer.
    markAlive_ = mark_->lifetime.Watch();
}

void RangeAttackState::StatableOnAttack() {
    Enemy& enemy = *statable;
    auto* scenes = platform::Service<platform::SceneManager>::Find();
    if (!scenes || enemy.projectile.empty()) return;
    // Without a living mark, as when targetTemplate is empty, the shell goes for the hero's place
    // at the moment of the shot.
    Vector3 aim = mark_ && markAlive_ ? mark_->transform.Position() : states::HeroPosition(player_);
    const Vector3 from = enemy.GetTransform().Position() + Vector3(0, kLaunchHeight, 0);
    platform::SceneObject& object = scenes->Instantiate(enemy.projectile, from, platform::Quaternion(1, 0, 0, 0));
    // If the spawned object has no Projectile, nobody takes the mark over and it stays here until
    // Exit removes it.
    if (auto* shell = object.GetBehaviour<Projectile>()) {
        shell->Init(aim, projectileSpeed, markAlive_ ? mark_ : nullptr, player_, explosionRadius, enemy.stats.damage);
        // The shell owns the mark from here.
        mark_ = nullptr;
    }
}

void RangeAttackState::StatableOnAttackEnd() {
    stateController->ChangeState(StateType::MoveToPlayer);
}

}  // namespace zorvic::enemies
