// The kinds of damage a hit carries; resistances and effects tell them apart.
#pragma once

#include <cstdint>

namespace zorvic::combat {

enum class DamageType : std::int32_t { Normal = 0, Fire = 1, Poison = 2, Shock = 3, Range = 4 };

}  // namespace zorvic::combat
