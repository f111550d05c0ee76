// MeleeAttackState: a blow when the attack timer runs out, wherever the hero
// stands by then (once begun, a blow is not dodged by running); with it the
// hero's return damage and the enemy's on-hit effects. Faces the hero while
// winding up; goes home when the hero is dead.
#pragma once

#include "enemies/EnemyState.h"

namespace zorvic::hero {
class Player;
}

namespace zorvic::enemies {

class MeleeAttackState : public EnemyState {
public:
    void Init(ITypedStateController<Enemy>& controller, Enemy& unit) override;
    void Enter() override;
    void Exit() override;
    void ProcessState(float deltaTime) override;

protected:
    // The blow itself; the homing shooter fires instead.
    virtual void Strike();

    hero::Player* player_ = nullptr;
    bool inAttack_ = false;
};

}  // namespace zorvic::enemies
