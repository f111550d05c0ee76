// The numbers of a weapon's on-hit effect, by its class: burning (damage per
// tick, tick rate), poison (damage, duration, tick interval, stacks) or chain
// lightning (damage, chain length). Kept in step with the weapon's attack on
// every value update; the effect that strikes with them reads them from here.
#pragma once

#include "items/ItemClassType.h"

namespace zorvic::items {

struct ClassModifier {
    ItemClassType itemClass = ItemClassType::None;
    float damage = 0;
    float tickRate = 0;      // fire
    float duration = 0;      // poison
    float tickInterval = 0;  // poison
    int stackCount = 0;      // poison
    int chainLength = 0;     // electro
};

}  // namespace zorvic::items
