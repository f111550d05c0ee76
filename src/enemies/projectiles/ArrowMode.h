// Who shot an arrow: the hero's side (it hurts anything that takes damage but
// the hero) or an enemy (it hurts only the hero).
#pragma once

#include <cstdint>

namespace zorvic::enemies {

enum class ArrowMode : std::int32_t { Player = 0, Enemy = 1 };

}  // namespace zorvic::enemies
