// An authored table of resources paid out (per kill, per cleared level, per
// chest), kept in authored order.
#pragma once

#include <utility>
#include <vector>

#include "economy/ResourceType.h"

namespace zorvic::economy {

struct LootResources {
    std::vector<std::pair<ResourceType, float>> entries;
};

}  // namespace zorvic::economy
