// Arrow: a straight shot (an enemy's bolt, the hero's turret). It flies along
// its direction at its speed until its life runs out. Through the trigger
// zone on its object it hits: in Enemy mode only the hero (anything else is
// flown through), in Player mode the first object that takes damage other
// than the hero.
//
// On the object: a TriggerZone and a ProcessableProvider. Fields: lifeTime
// (seconds, default 3), speed, damage.
#pragma once

#include "core/IProcessable.h"
#include "enemies/projectiles/ArrowMode.h"
#include "platform/base/Event.h"
#include "platform/base/Math.h"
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

class Arrow : public platform::Behaviour, public core::IProcessable {
public:
    void ReadFields(platform::FieldReader& reader);
    void Init(ArrowMode mode, float speed, float damage, const platform::Vector3& direction);
    void Process(float deltaTime) override;
    // A collider touched the arrow's zone.
    void OnContact(platform::TriggerCollider& collider);

    float damage = 0;
    float speed = 10;
    float lifeTime = 3;
    hero::Player* player = nullptr;
    platform::Vector3 direction{0, 0, 1};
    ArrowMode arrowMode = ArrowMode::Enemy;
    bool spent = false;  // hit something; gone at the end of the frame

protected:
    void OnCreate() override;

private:
    platform::TriggerZone* zone_ = nullptr;
    platform::Subscription contact_;
};

}  // namespace zorvic::enemies
