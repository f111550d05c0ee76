// The designer's formulas behind every group's numbers: Balance picks a level
// in the spawner's zone and a group shape (a boss, or three, five weaker or
// two stronger members) and derives health, damage and reach from them;
// ResourceGenerate derives the experience and gold a kill pays. The game
// never runs them; `zorvic author spawners` writes their results into the
// scene files. Spawners marked inHandSettings are left alone.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "enemies/EnemyStats.h"

namespace zorvic::platform {
class Random;
}

namespace zorvic::enemies {

// What the formulas read and write of one spawner.
struct SpawnerValues {
    bool isBoss = false;
    bool inHandSettings = false;
    int zoneId = 0;
    int spawnerLevel = 0;
    int amount = 3;
    float mobScale = 1;
    std::int64_t respawnTime = 60;
    EnemyStats stats;
    float gold = 0;  // lootResources["Gold"]
};

class SpawnerAuthoring {
public:
    // Three draws of group shape; the roll picks the row for a normal group.
    static void Balance(SpawnerValues& spawner, platform::Random& random);
    static void ResourceGenerate(SpawnerValues& spawner);
    // Balances against the balancing bot's timing data, which this build
    // does not have yet: always the reason it cannot run.
    static std::optional<std::string> BalanceWithParams(SpawnerValues& spawner);
};

}  // namespace zorvic::enemies
