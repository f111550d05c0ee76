/*
 * Flies a shell to a fixed point and blows it up there, hurting the hero if he stands close
 * enough. The target is set at Init and does not follow the hero, which lets him step out of the
 * way. Process repeats the flight step until the shell is over the target, then Explode deals the
 * damage, removes the ground mark and destroys the shell.
 */
#include "enemies/projectiles/Projectile.h"

#include "hero/Player.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/ParticleEffect.h"
#include "platform/scene/SceneObject.h"

namespace zorvic::enemies {

using platform::Vector3;

void Projectile::ReadFields(platform::FieldReader& reader) {
    reader.ReadOptional("explosions", explosions);
    reader.ReadOptional("speed", speed);
    reader.ReadOptional("radius", radius);
    reader.ReadOptional("damage", damage);
}

void Projectile::Init(const Vector3& targetPoint, float newSpeed, platform::SceneObject* newArea,
                      hero::Player* hero, float newRadius, float newDamage) {
    target = targetPoint;
    speed = newSpeed;
    area = newArea;
    // The mark is a separate object that may go first, so its lifetime is watched. Without a mark
    // the watch is reset, leaving none from an earlier Init.
    areaAlive_ = area ? area->lifetime.Watch() : platform::LifetimeWatch{};
    player = hero;
    radius = newRadius;
    damage = newDamage;
}

void Projectile::Init(const Vector3& targetPoint, float newSpeed, platform::SceneObject* newArea,
                      hero::Player* hero, float newRadius, float newDamage,
                      std::shared_ptr<combat::IModifier> newModifier) {
    Init(targetPoint, newSpeed, newArea, hero, newRadius, newDamage);
    modifier = std::move(newModifier);
}

void Projectile::Process(float deltaTime) {
    if (exploded) return;
    platform::Transform& transform = GetTransform();
    const Vector3 here = transform.Position();
    const float dx = target.x - here.x, dz = target.z - here.z;
    // Compares squared ground distance, so the shell counts as arrived within about 0.32 units: an
    // offset of 0.3 gives 0.09 and explodes, 0.4 gives 0.16 and flies on. Height is ignored here,
    // though the step below also moves the shell down towards the target.
    if (dx * dx + dz * dz > 0.1f) {
        const Vector3 toTarget = target - here;
        transform.SetPosition(here + glm::normalize(toTarget) * speed * deltaTime);
        return;
    }
    Explode();
}

void Projectile::Explode() {
    exploded = true;
    const Vector3 here = GetTransform().Position();
    // Played at the target's height, because the shell may still be above the ground when it
    // arrives.
    platform::ParticleEffect::Play(GetSceneObject().GetScene(), explosions, Vector3(here.x, target.y, here.z),
                                   platform::Quaternion(1, 0, 0, 0), 0.6f);
    if (player) {
        const Vector3 hero = player->GetTransform().Position();
        const float dx = hero.x - here.x, dz = hero.z - here.z;
        // The edge counts as a hit and height does not matter. With radius 1.5 the limit is 2.25:
        // a hero offset by 1 and 1 gives 2 and is hurt.
        if (dx * dx + dz * dz <= radius * radius) player->ApplyDamage(damage, combat::DamageType::Normal);
    }
    // The pointer is followed only while the watch holds, since the mark may already have been
    // destroyed.
    if (area && areaAlive_) area->Destroy();
    area = nullptr;
    GetSceneObject().Destroy();
}

}  // namespace zorvic::enemies
