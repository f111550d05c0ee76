// RangeAttackState: a lobbed shell, driven by the events of the attack clip:
// at the wind-up's start the enemy turns to the hero; at "preform" it stops
// turning and marks the ground where the hero stands; at the shot a shell
// leaves from 5 units above it for the mark; at the clip's end it goes back
// to its MoveToPlayer state. The mark goes with the shell, which removes it
// when it explodes; a mark left behind (the enemy died before shooting) goes
// when the state is left.
//
// Fields: targetTemplate (the ground mark), projectileSpeed (default 8),
// explosionRadius (default 1.6).
#pragma once

#include <string>

#include "enemies/EnemyState.h"
#include "platform/base/Lifetime.h"
#include "platform/base/Math.h"

namespace zorvic::hero {
class Player;
}
namespace zorvic::platform {
class SceneObject;
}

namespace zorvic::enemies {

class RangeAttackState : public EnemyState {
public:
    void ReadFields(platform::FieldReader& reader) override;
    void Init(ITypedStateController<Enemy>& controller, Enemy& unit) override;
    void Enter() override;
    void Exit() override;
    void ProcessState(float deltaTime) override;

    void StatableOnAttackStart() override;
    void StatableOnPreform() override;
    void StatableOnAttack() override;
    void StatableOnAttackEnd() override;

    std::string targetTemplate;
    float projectileSpeed = 8;
    float explosionRadius = 1.6f;

private:
    void DropMark();

    hero::Player* player_ = nullptr;
    bool rotate_ = false;
    platform::Vector3 direction_{0, 0, 1};
    platform::SceneObject* mark_ = nullptr;
    platform::LifetimeWatch markAlive_;
};

}  // namespace zorvic::enemies
