/*
 * Replaces the blow of the melee attack with the launch of a homing missile, then closes the
 * attack and sends the enemy back to chasing.
 */
#include "enemies/states/AutoTargetShotState.h"

#include "enemies/Enemy.h"
#include "enemies/projectiles/AutoTargetProjectile.h"
#include "platform/animation/Animator.h"
#include "platform/base/Service.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

namespace zorvic::enemies {

void AutoTargetShotState::ReadFields(platform::FieldReader& reader) {
    reader.ReadOptional("projectileSpeed", projectileSpeed);
    if (!(projectileSpeed > 0)) reader.Fail("projectileSpeed", "must be above 0");
}

void AutoTargetShotState::Strike() {
    Enemy& enemy = *statable;
    // Without a scene manager or a missile name nothing is fired, yet the attack still ends and
    // costs its cooldown.
    if (auto* scenes = platform::Service<platform::SceneManager>::Find(); scenes && !enemy.autoProjectile.empty()) {
        platform::SceneObject& object = scenes->Instantiate(enemy.autoProjectile, enemy.shootingPoint->Position(),
                                                            platform::Quaternion(1, 0, 0, 0));
        if (auto* missile = object.GetBehaviour<AutoTargetProjectile>()) {
            // Damage is copied at launch, so later changes to the enemy's stats do not alter a
            // missile in flight.
            missile->damage = enemy.stats.damage;
            missile->speed = projectileSpeed;
            missile->SetEnemy(enemy);
        }
    }
    if (enemy.animator) enemy.animator->SetBool("InAttack", false);
    inAttack_ = false;
    // Added rather than assigned, so a remainder carries over: -0.1 with a cooldown of 1 gives
    // 0.9.
    enemy.remainingTimeToAttack += enemy.cooldown;
    // Comes after the attack flags are cleared, as this class's Exit is empty and would not clear
    // them.
    stateController->ChangeState(StateType::MoveToPlayer);
}

}  // namespace zorvic::enemies
