// Values and prices of the training base's upgrades of the hero's stats. Every
// price is in wood.
#pragma once

#include "economy/Cost.h"
#include "stats/StatType.h"

namespace zorvic::balance {

class TrainingBase {
public:
    // The flat bonus at a level, for the stats Attack to LifeSteal (the two mine
    // stats give 0); any other kind throws std::out_of_range("statType").
    static float GetValue(stats::StatType statType, int level);

    // The price factor of the special stats: it jumps about a hundredfold from level 10 on.
    static float GetCoefCostSpecialStats(int level);

    // The price of the next level; the mine stats and kinds above LifeSteal
    // throw std::out_of_range("statType").
    static economy::Cost GetCost(int level, stats::StatType statType);
};

}  // namespace zorvic::balance
