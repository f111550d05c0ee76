// Anything that takes hits: the hero, enemies, trees and stones.
#pragma once

#include "combat/DamageType.h"

namespace zorvic::combat {

class IDamagable {
public:
    virtual ~IDamagable() = default;
    virtual void ApplyDamage(float damage, DamageType damageType) = 0;
};

}  // namespace zorvic::combat
