// Whether the hero is looking for a target or has one locked.
#pragma once

#include <cstdint>

namespace zorvic::hero {

enum class TargetMode : std::int32_t { Looking = 0, Locked = 1 };

}  // namespace zorvic::hero
