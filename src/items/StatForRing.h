// A stat a ring can be made with: its value at ring value 0 and at 100.
#pragma once

#include <string>

#include "stats/StatModType.h"
#include "stats/StatType.h"

namespace zorvic::items {

struct StatForRing {
    float baseValue;
    float maxValue;
    stats::StatType statType;
    stats::StatModType statModType;
    std::string suffix;
};

}  // namespace zorvic::items
