// AutoTargetProjectile: a homing missile. Every frame it flies towards a
// point one unit above the hero and faces it; it is lost (destroyed) once the
// hero is more than 10 units away. Touching the hero it deals ranged damage,
// and the enemy that fired it, if still there, takes the hero's return damage.
//
// On the object: a TriggerZone and a ProcessableProvider. Fields: speed, damage.
#pragma once

#include "core/IProcessable.h"
#include "platform/base/Event.h"
#include "platform/base/Lifetime.h"
#include "platform/base/Math.h"
#include "platform/ecs/Entity.h"
#include "platform/scene/Behaviour.h"

namespace zorvic::hero {
class Player;
}
namespace zorvic::platform {
class FieldReader;
class TriggerCollider;
class TriggerZone;
}  // namespace zorvic::platform

namespace zorvic::enemies {

class Enemy;

class AutoTargetProjectile : public platform::Behaviour, public core::IProcessable {
public:
    static constexpr float kLostDistance = 10;

    void ReadFields(platform::FieldReader& reader);
    void Init(float damage, float speed);
    void SetEnemy(Enemy& shooter);
    void Process(float deltaTime) override;
    void OnContact(platform::TriggerCollider& collider);

    float damage = 0;
    float speed = 6;
    hero::Player* player = nullptr;
    Enemy* enemy = nullptr;
    bool spent = false;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void Finish();

    platform::TriggerZone* zone_ = nullptr;
    platform::Subscription contact_;
    platform::LifetimeWatch enemyAlive_;
    platform::Entity enemyEntity_;
};

}  // namespace zorvic::enemies
