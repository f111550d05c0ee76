// Projectile: a lobbed shell. It flies straight at its mark on the ground
// (from 5 units above the enemy that shot it) and explodes when it is over
// the mark, whether or not the hero is there; the hero is hurt only within
// radius. The ground mark goes with it.
//
// On the object: a ProcessableProvider. Fields: explosions (effect name),
// speed, radius, damage.
#pragma once

#include <memory>
#include <string>

#include "core/IProcessable.h"
#include "platform/base/Lifetime.h"
#include "platform/base/Math.h"
#include "platform/scene/Behaviour.h"

namespace zorvic::combat {
class IModifier;
}
namespace zorvic::hero {
class Player;
}
namespace zorvic::platform {
class FieldReader;
class SceneObject;
}  // namespace zorvic::platform

namespace zorvic::enemies {

class Projectile : public platform::Behaviour, public core::IProcessable {
public:
    void ReadFields(platform::FieldReader& reader);
    void Init(const platform::Vector3& targetPoint, float speed, platform::SceneObject* area, hero::Player* hero,
              float radius, float damage);
    // The modifier is carried, not applied.
    void Init(const platform::Vector3& targetPoint, float speed, platform::SceneObject* area, hero::Player* hero,
              float radius, float damage, std::shared_ptr<combat::IModifier> modifier);
    void Process(float deltaTime) override;

    std::string explosions = "ShellExplosion";
    float speed = 8;
    float radius = 1.5f;
    platform::Vector3 target{0};
    platform::SceneObject* area = nullptr;
    hero::Player* player = nullptr;
    float damage = 0;
    std::shared_ptr<combat::IModifier> modifier;
    bool exploded = false;

private:
    void Explode();

    platform::LifetimeWatch areaAlive_;
};

}  // namespace zorvic::enemies
