/*
 * Moves a straight shot each frame and turns trigger contacts into damage. Process handles flight
 * and ageing, OnContact handles hits, and both end the arrow by setting spent and destroying its
 * object. Init supplies the shot's mode, speed, damage and direction, while lifeTime comes from
 * the fields or its default.
 */
#include "enemies/projectiles/Arrow.h"

#include "combat/IDamagable.h"
#include "hero/Player.h"
#include "platform/base/Service.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneObject.h"
#include "platform/triggers/TriggerZone.h"

namespace zorvic::enemies {

void Arrow::ReadFields(platform::FieldReader& reader) {
    reader.ReadOptional("lifeTime", lifeTime);
    reader.ReadOptional("speed", speed);
    reader.ReadOptional("damage", damage);
}

void Arrow::OnCreate() {
    zone_ = GetSceneObject().GetBehaviour<platform::TriggerZone>();
    // Without a trigger zone the arrow still flies and expires, but hits nothing.
    if (zone_) contact_ = zone_->onEnter.Subscribe([this](platform::TriggerCollider& c) { OnContact(c); });
}

void Arrow::Init(ArrowMode mode, float newSpeed, float newDamage, const platform::Vector3& newDirection) {
    arrowMode = mode;
    speed = newSpeed;
    damage = newDamage;
    direction = newDirection;
    // May find no hero; an enemy's arrow looks again on contact.
    player = platform::Service<hero::Player>::Find();
}

void Arrow::Process(float deltaTime) {
    if (spent) return;
    // Normalizing a zero vector would give NaN positions, so an arrow without direction stays in
    // place and still ages. The direction's length does not affect the speed.
    if (glm::dot(direction, direction) > 0)
        GetTransform().Translate(glm::normalize(direction) * speed * deltaTime);
    lifeTime -= deltaTime;
    if (lifeTime <= 0) {
        spent = true;
        GetSceneObject().Destroy();
    }
}

void Arrow::OnContact(platform::TriggerCollider& collider) {
    if (spent) return;
    platform::SceneObject& other = collider.GetSceneObject();
    const bool isHero = other.CompareTag("Player");
    if (arrowMode == ArrowMode::Enemy) {
        // Returning before spent is set lets the arrow fly on through whatever it touched.
        if (!isHero) return;
        if (!player) player = platform::Service<hero::Player>::Find();
        if (player) player->ApplyDamage(damage, combat::DamageType::Normal);
    } else {
        if (isHero) return;
        auto* target = other.GetBehaviour<combat::IDamagable>();
        if (!target) return;
        target->ApplyDamage(damage, combat::DamageType::Normal);
    }
    // The object lasts until the end of the frame, so this flag keeps a second contact in that
    // frame from dealing damage again.
    spent = true;
    GetSceneObject().Destroy();
}

}  // namespace zorvic::enemies
