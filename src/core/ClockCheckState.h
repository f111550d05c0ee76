// How the device clock check of this run went, as far as it got: not asked
// yet, waiting for the server, answered (any status: the verdict is then the
// game's), or ended without an answer (the request failed, or timed out).
#pragma once

#include <array>
#include <string_view>

#include "core/EnumNames.h"

namespace zorvic::core {

enum class ClockCheckState { NotAsked = 0, Waiting = 1, Answered = 2, NoAnswer = 3, TimedOut = 4 };

inline constexpr std::array<std::string_view, 5> kClockCheckStateNames = {"not asked", "waiting", "answered",
                                                                          "no answer", "timed out"};

constexpr std::string_view ClockCheckStateName(ClockCheckState state) {
    return EnumName(kClockCheckStateNames, state);
}

}  // namespace zorvic::core
