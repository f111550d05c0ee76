/*
 * Counts the hero's deaths while a run plays and, when asked, writes the state of the fighting
 * into a JSON summary. A step in the input phase looks for the hero until it finds one, then
 * subscribes to its deaths. Describe reads the other figures fresh from the services and the
 * spawners in the world, so they hold for the moment of the call.
 */
#include "app/EnemyReport.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "enemies/Enemy.h"
#include "enemies/EnemySpawner.h"
#include "enemies/EnemySpawnerComponent.h"
#include "hero/Player.h"
#include "platform/base/Service.h"
#include "platform/ecs/World.h"
#include "platform/frame/GameLoop.h"
#include "platform/scene/Transform.h"

namespace zorvic::app {

using platform::Service;

EnemyReport::EnemyReport(platform::GameLoop& loop, platform::World& world) : world_(world) {
    // The hero comes with the main scene; its deaths count from then on.
    inputStep_ = loop.AddStep(platform::GameLoop::Phase::Input, [this] {
        // Once subscribed, the step does nothing more, so the count stays with the first player
        // found.
        if (watching_) return;
        if (hero::Player* player = Service<hero::Player>::Find()) {
            heroDeath_ = player->OnDeath.Subscribe([this] { ++deaths_; });
            watching_ = true;
        }
    });
}

void EnemyReport::Describe(nlohmann::json& summary) const {
    core::GameData* data = Service<core::GameData>::Find();
    summary["kills"] = data ? data->killedWolfs.Value() : 0;
    summary["deaths"] = deaths_;

    std::vector<enemies::EnemySpawner*> spawners;
    auto& filter = world_.GetFilter<platform::With<enemies::EnemySpawnerComponent>>();
    for (int i = 0; i < filter.Count(); ++i) {
        if (filter.GetEntity(i).IsNull()) continue;
        if (auto* spawner = filter.Get<enemies::EnemySpawnerComponent>(i).enemySpawner) spawners.push_back(spawner);
    }
    // Sorted so that the report does not depend on the order in which the filter gives the
    // spawners.
    std::sort(spawners.begin(), spawners.end(),
              [](const auto* a, const auto* b) { return a->KeyPrefix() < b->KeyPrefix(); });

    const hero::Player* hero = Service<hero::Player>::Find();
    std::map<int, int> alive;
    nlohmann::json groups = nlohmann::json::array();
    for (enemies::EnemySpawner* spawner : spawners) {
        int living = 0;
        for (const platform::Entity member : spawner->spawnedEnemies) {
            const enemies::Enemy* enemy = spawner->EnemyOf(member);
            if (enemy && !enemy->IsDead()) ++living;
        }
        // Spawners can share a zone: 3 and 2 living in zone 4 give 5. Adding 0 still makes the
        // entry, so a zone with nobody left is listed with 0.
        alive[spawner->zoneId] += living;
        groups.push_back({{"spawner", spawner->KeyPrefix()},
                          {"zone", spawner->zoneId},
                          {"amount", spawner->amount},
                          {"countEnemies", spawner->countEnemies.Value()},
                          {"alive", living},
                          {"inRange", hero && spawner->InRange(hero->GetTransform().Position())}});
    }
    nlohmann::json byZone = nlohmann::json::object();
    // JSON object keys are strings, so zone "10" comes before "2" in the default order.
    for (const auto& [zone, count] : alive) byZone[std::to_string(zone)] = count;
    summary["enemies"] = byZone;
    summary["spawners"] = groups;
}

}  // namespace zorvic::app
