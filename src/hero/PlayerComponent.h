// PlayerComponent: The hero's entry in the world: its script, its targeting and attack ranges,
// its saved last position and the time since it died.
#pragma once

#include "core/Savable.h"

namespace zorvic::hero {
class Player;
}

namespace zorvic::hero {

struct PlayerComponent {
    hero::Player* player = nullptr;
    float targetLockRadius = 0;
    float attackRadius = 0;
    float splashDistance = 0;
    core::SavableVector3 lastPosition{"lastPosition"};
    float deathTimer = 0;
};

}  // namespace zorvic::hero
