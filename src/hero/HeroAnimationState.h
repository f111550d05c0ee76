// The values of the hero animator's integer parameter "AnimationState".
#pragma once

#include <cstdint>
#include <string_view>

namespace zorvic::hero {

inline constexpr std::string_view kHeroAnimationParameter = "AnimationState";

enum class HeroAnimationState : std::int32_t { Idle = 0, Run = 1, Swing = 2, Death = 3 };

}  // namespace zorvic::hero
