// AutoTargetShotState: a melee attack whose blow is a homing missile from
// the enemy's shooting point.
//
// Fields: projectileSpeed (default 6).
#pragma once

#include "enemies/states/MeleeAttackState.h"

namespace zorvic::enemies {

class AutoTargetShotState : public MeleeAttackState {
public:
    void ReadFields(platform::FieldReader& reader) override;
    void Exit() override {}

    float projectileSpeed = 6;

protected:
    void Strike() override;
};

}  // namespace zorvic::enemies
