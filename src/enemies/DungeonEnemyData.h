// A dungeon's enemy: the stats it fights with and the template it is made
// from (dungeon levels list these).
#pragma once

#include <string>

#include "enemies/EnemyStats.h"

namespace zorvic::enemies::dungeon {

struct EnemyData {
    EnemyStats enemyStats;
    std::string enemyTemplate;
};

}  // namespace zorvic::enemies::dungeon
