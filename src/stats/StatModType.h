// How a modifier applies to its stat. The stat sorts its modifiers by this
// number: flat amounts first, then summed percentages, then multiplied ones.
#pragma once

#include <cstdint>

namespace zorvic::stats {

enum class StatModType : std::int32_t {
    Flat = 0,
    PercentAdd = 1,
    PercentMult = 2,
};

}  // namespace zorvic::stats
