// The hero as its items reach it: the stats a tool's goal rewards join, the
// harvest feed an equipped tool counts, and where a reached goal is announced
// (the achievement pop-up listens). The inventory holds the hero's link; an
// item initialised without one (a tool shown for sale) touches no hero.
#pragma once

#include "economy/ResourceType.h"
#include "platform/base/Event.h"

namespace zorvic::stats {
class PlayerStats;
}

namespace zorvic::items {

class Tool;
struct Goal;

struct HeroLink {
    stats::PlayerStats* stats = nullptr;
    // Raised with the kind and amount whenever a tree or a stone breaks.
    platform::Event<economy::ResourceType, float>* minedResources = nullptr;
    // A goal reached while the tool was equipped and working, with the tool's total.
    platform::Event<const Tool&, const Goal&, float> onGoalReached;
};

}  // namespace zorvic::items
