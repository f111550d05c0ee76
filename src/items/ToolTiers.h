// The tool ladder: for each of the fifteen tiers the main stat (a hatchet's
// wood damage, a pickaxe's stone damage), the attack, the goal factor, the
// gold price, the reward of the first goals and the sixth goal of each kind.
#pragma once

#include <array>

#include "stats/StatType.h"

namespace zorvic::items {

struct ToolTier {
    float main;
    float attack;
    float goalFactor;
    float price;
    float goalReward;  // of goals 1 to 4: main / 5, rounded half to even
    stats::StatType hatchetSixth;
    float hatchetSixthValue;
    stats::StatType pickAxeSixth;
    float pickAxeSixthValue;
};

class ToolTiers {
public:
    static constexpr int kCount = 15;
    static constexpr int kGoals = 6;

    // Tier 1..15; throws std::out_of_range("tier") for any other.
    static const ToolTier& Get(int tier);
    // The drop-stat reward of goal 5: 5, 10 or 15 by the tier's third.
    static float DropReward(int tier);
};

}  // namespace zorvic::items
