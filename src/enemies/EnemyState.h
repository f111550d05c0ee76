// EnemyState: a state of an enemy's machine. Besides the three steps every
// state has, an enemy state hears the timed events of the enemy's attack
// clip (wind-up start, the moment the aim is fixed, the shot, the end), which
// drive the shooting states; the others ignore them. Authored fields are read
// with ReadFields when the enemy's template is built.
#pragma once

#include "enemies/AState.h"

namespace zorvic::platform {
class FieldReader;
}

namespace zorvic::enemies {

class Enemy;

class EnemyState : public AState<Enemy> {
public:
    virtual void ReadFields(platform::FieldReader& /*reader*/) {}

    virtual void StatableOnAttackStart() {}
    virtual void StatableOnPreform() {}
    virtual void StatableOnAttack() {}
    virtual void StatableOnAttackEnd() {}
};

}  // namespace zorvic::enemies
