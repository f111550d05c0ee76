// The seven slots of the state machine of an enemy or a companion.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/EnumNames.h"

namespace zorvic::combat {

// Values must stay gapless from 0, because each one is the index of its name in kStateTypeNames.
enum class StateType : std::int32_t {
    Attack = 0,
    Idle = 1,
    MoveToPlayer = 2,
    Walk = 3,
    Death = 4,
    MoveToSpawner = 5,
    Bashed = 6
};

// Grows with the enum; the names below must follow the same order.
inline constexpr std::size_t kStateTypeCount = 7;
inline constexpr std::array<std::string_view, kStateTypeCount> kStateTypeNames = {
    "Attack", "Idle", "MoveToPlayer", "Walk", "Death", "MoveToSpawner", "Bashed"};

constexpr std::string_view StateTypeName(StateType type) {
    return core::EnumName(kStateTypeNames, type);
}

// Matches the whole name, case included: "Walk" gives Walk, while "walk" gives nullopt.
constexpr std::optional<StateType> ParseStateType(std::string_view name) {
    return core::EnumFromName<StateType>(kStateTypeNames, name);
}

}  // namespace zorvic::combat
