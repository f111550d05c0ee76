// Medal bonuses by tier, stat and level, and the rising price of each tier.
#pragma once

#include "balance/MedalType.h"
#include "economy/Cost.h"
#include "stats/StatType.h"

namespace zorvic::balance {

class Medals {
public:
    // With a = level + 4 above level 0 and 0 otherwise, each tier's share of a
    // for the stat; stats the tier does not raise give 0. A tier outside the
    // enumeration throws std::out_of_range("medalType").
    static float GetValue(MedalType medalType, stats::StatType statType, int level);

    // The price of the next medal of a tier after `bought` of them, in the tier's ingot.
    static economy::Cost GetCost(MedalType medalType, int bought);
};

}  // namespace zorvic::balance
