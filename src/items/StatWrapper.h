// The stored description of one stat of a ring or a tool. A suffix may be
// absent (stored as null), which is not the same as empty (stored as "").
#pragma once

#include <optional>
#include <string>

#include "stats/StatModType.h"
#include "stats/StatType.h"

namespace zorvic::items {

struct StatWrapper {
    stats::StatType statType = stats::StatType::Attack;
    stats::StatModType statModType = stats::StatModType::Flat;
    std::optional<std::string> suffix;
    float baseValue = 0;

    bool operator==(const StatWrapper&) const = default;
};

}  // namespace zorvic::items
