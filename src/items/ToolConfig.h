// ToolConfig: the two tool ladders on sale, hatchets and pickaxes, one entry
// per tier in tier order (at most fifteen each).
#pragma once

#include <vector>

#include "items/ToolEntry.h"

namespace zorvic::items {

class Inventory;

class ToolConfig {
public:
    static constexpr int kMaxEntries = 15;

    explicit ToolConfig(int axes = kMaxEntries, int pickAxes = kMaxEntries);
    // Builds every entry for the hero.
    void Init(Inventory& hero);

    std::vector<ToolEntry> axeToolEntries;
    std::vector<ToolEntry> pickAxeToolEntries;
};

}  // namespace zorvic::items
