// The hero's life state: Death from the moment it dies until it respawns.
// (The animator's "AnimationState" has values of its own: HeroAnimationState.)
#pragma once

#include <cstdint>

namespace zorvic::hero {

enum class PlayerState : std::int32_t { Idle = 0, Attack = 1, Run = 2, Death = 3 };

}  // namespace zorvic::hero
