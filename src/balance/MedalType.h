// The three medal tiers; their names are part of the medals' save keys.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/EnumNames.h"

namespace zorvic::balance {

enum class MedalType : std::int32_t {
    Bronze = 0,
    Silver = 1,
    Gold = 2,
};

inline constexpr std::array<std::string_view, 3> kMedalTypeNames = {"Bronze", "Silver", "Gold"};

constexpr std::optional<MedalType> ParseMedalType(std::string_view name) {
    return core::EnumFromName<MedalType>(kMedalTypeNames, name);
}

}  // namespace zorvic::balance
