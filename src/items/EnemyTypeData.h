// The kill-count drops of the world's zones, as the enemy data authors them:
// a zone id maps to its wrapper, whose table gives the item template that
// lands at the zone's Nth kill (all time, the "enemy_" + zone counter).
#pragma once

#include <map>

#include "items/ItemConfig.h"

namespace zorvic::items {

// Kill number -> the item that drops at it.
using EnemyData = std::map<int, NamedItem>;

struct EnemyDataWrapper {
    EnemyData enemyData;
};

// Zone id -> its kill-count drops.
using EnemyTypeData = std::map<int, EnemyDataWrapper>;

}  // namespace zorvic::items
