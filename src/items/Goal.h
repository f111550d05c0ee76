// The goals of a tool: gather enough wood or stone with it and its reward
// joins the hero's stats. A passive reward stays for good once reached; the
// others last only while the tool is equipped.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "stats/StatModifier.h"

namespace zorvic::items {

struct Goal {
    bool passive = false;
    bool added = false;  // the reward is on the hero's stat now
    float goal = 0;      // gathered amount needed
    std::unique_ptr<stats::StatModifier> statModifier;
};

struct GoalsData {
    std::vector<Goal> goals;
    std::string text;  // shown by nothing yet
};

}  // namespace zorvic::items
