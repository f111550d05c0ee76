// EnemyReport: what a headless run tells about the fighting, added to the
// summary of `zorvic sim`: `kills` (all time, the game's counter), `deaths`
// (the hero's, in this run), `enemies` (alive now, by zone id) and
// `spawners`: every group, sorted by its save-key prefix, as {"spawner": the
// prefix, "zone", "amount", "countEnemies" (the saved count), "alive" (members
// out of the pool with health left), "inRange" (whether the hero is near
// enough for it to fill)}.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/base/Event.h"

namespace zorvic::platform {
class GameLoop;
class World;
}  // namespace zorvic::platform

namespace zorvic::app {

class EnemyReport {
public:
    EnemyReport(platform::GameLoop& loop, platform::World& world);
    EnemyReport(const EnemyReport&) = delete;
    EnemyReport& operator=(const EnemyReport&) = delete;

    void Describe(nlohmann::json& summary) const;
    int Deaths() const { return deaths_; }

private:
    platform::World& world_;
    platform::Subscription inputStep_;
    platform::Subscription heroDeath_;
    bool watching_ = false;
    int deaths_ = 0;
};

}  // namespace zorvic::app
