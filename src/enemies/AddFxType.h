// The extra effect a spawner attaches to each of its enemies.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/EnumNames.h"

namespace zorvic::enemies {

enum class AddFxType : std::int32_t { None = 0, MoonEssence = 1, Lightning = 2 };

inline constexpr std::array<std::string_view, 3> kAddFxTypeNames = {"None", "MoonEssence", "Lightning"};

}  // namespace zorvic::enemies
