// Card requirements of the skill deck.
#pragma once

#include <algorithm>
#include <limits>

#include "balance/BalanceMath.h"

namespace zorvic::balance {

class Skills {
public:
    // Duplicate cards needed to raise a skill from the level; held at the ends
    // of the int range for levels no deck reaches.
    static int GetRequiredOnLevelUp(int level) {
        return static_cast<int>(std::clamp<Whole>(5 * Whole{level} + 5, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
    }
};

}  // namespace zorvic::balance
