// The hero's life state: Death from the moment it dies until it respawns.
// Idle, Attack and Run are also the values of the animator's "AnimationState".
#pragma once

#include <cstdint>

namespace zorvic::hero {

enum class PlayerState : std::int32_t { Idle = 0, Attack = 1, Run = 2, Death = 3 };

}  // namespace zorvic::hero
