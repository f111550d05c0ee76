/*
 * Steers a missile at the hero each frame and settles the hit when its zone touches him. Process
 * and OnContact both end it through Finish, and spent stops either from acting afterwards. The
 * shooter is remembered by pointer, lifetime watch and entity, because it may be destroyed or
 * pooled while the missile is in flight.
 */
#include "enemies/projectiles/AutoTargetProjectile.h"

#include "core/InPoolMarker.h"
#include "enemies/Enemy.h"
#include "hero/Player.h"
#include "platform/base/Service.h"
#include "platform/ecs/World.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneObject.h"
#include "platform/triggers/TriggerZone.h"
#include "stats/StatType.h"

namespace zorvic::enemies {

using platform::Vector3;

void AutoTargetProjectile::ReadFields(platform::FieldReader& reader) {
    reader.ReadOptional("speed", speed);
    reader.ReadOptional("damage", damage);
}

void AutoTargetProjectile::OnCreate() {
    zone_ = GetSceneObject().GetBehaviour<platform::TriggerZone>();
    if (zone_) contact_ = zone_->onEnter.Subscribe([this](platform::TriggerCollider& c) { OnContact(c); });
}

void AutoTargetProjectile::OnFirstFrame() {
    // Keeps a hero that was set beforehand; Process and OnContact repeat the lookup if none was
    // found here.
    if (!player) player = platform::Service<hero::Player>::Find();
}

void AutoTargetProjectile::Init(float newDamage, float newSpeed) {
    damage = newDamage;
    speed = newSpeed;
}

void AutoTargetProjectile::SetEnemy(Enemy& shooter) {
    enemy = &shooter;
    // The watch tells whether the pointer may still be followed; the entity is copied so that its
    // state can be checked in the world.
    enemyAlive_ = shooter.GetSceneObject().lifetime.Watch();
    enemyEntity_ = shooter.entity;
}

void AutoTargetProjectile::Finish() {
    spent = true;
    GetSceneObject().Destroy();
}

void AutoTargetProjectile::Process(float deltaTime) {
    if (spent) return;
    if (!player) player = platform::Service<hero::Player>::Find();
    if (!player) return;
    platform::Transform& transform = GetTransform();
    const Vector3 from = transform.Position();
    const Vector3 aim = player->GetTransform().Position() + Vector3(0, 1, 0);
    const Vector3 toAim = aim - from;
    // Squared length, so the limit is 0.0001 units. Closer than that there is no usable direction,
    // and normalizing could give NaN.
    if (glm::dot(toAim, toAim) > 1e-8f) {
        const Vector3 moved = from + glm::normalize(toAim) * speed * deltaTime;
        transform.SetPosition(moved);
        // Measured again from the new position, since the step may have landed on the aim point,
        // where no facing can be derived.
        const Vector3 facing = aim - moved;
        if (glm::dot(facing, facing) > 1e-8f)
            transform.SetRotation(glm::quatLookAtLH(glm::normalize(facing), Vector3(0, 1, 0)));
    }
    const Vector3 hero = player->GetTransform().Position();
    // Height is left out, and the position before this frame's step is used. Offsets of 6 and 7
    // give 85 and the missile flies on; 8 and 7 give 113, above 100, and it is lost.
    const float dx = hero.x - from.x, dz = hero.z - from.z;
    if (dx * dx + dz * dz > kLostDistance * kLostDistance) Finish();
}

void AutoTargetProjectile::OnContact(platform::TriggerCollider& collider) {
    if (spent || !collider.GetSceneObject().CompareTag("Player")) return;
    if (!player) player = platform::Service<hero::Player>::Find();
    if (player) {
        player->ApplyDamage(damage, combat::DamageType::Range);
        // A shooter that has since gone back to its pool is no longer there.
        if (enemy && enemyAlive_) {
            // The order matters: the watch has to pass before the enemy is asked for its world,
            // and the entity has to be alive before its components are queried. The pool marker
            // needs its own test because a pooled enemy's object can still exist.
            platform::World& world = enemy->GetWorld();
            if (world.IsAlive(enemyEntity_) && !world.Has<core::InPoolMarker>(enemyEntity_))
                enemy->ApplyDamage(player->Stat(stats::StatType::ReturnDamage), combat::DamageType::Normal);
        }
    }
    // Reached even when no hero service was found, so touching the hero's object uses up the
    // missile in either case.
    Finish();
}

}  // namespace zorvic::enemies

