// Anything that takes hits: the hero, enemies, trees and stones.
#pragma once

#include "hero/DamageType.h"

namespace zorvic::hero {

class IDamagable {
public:
    virtual ~IDamagable() = default;
    virtual void ApplyDamage(float damage, DamageType damageType) = 0;
};

}  // namespace zorvic::hero
