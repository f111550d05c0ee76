// EnemySpawner: one group of enemies around a spawn point. It owns the
// group's template enemy, stats, size, respawn delay and loot table, a pool
// of enemies, and two saved values that let the group survive a restart:
// countEnemies (how many members it should have) and checkPointTime (the
// reference time of its respawn timer, Unix seconds). EnemySpawnSystem fills
// the group while the hero is near; kills take members out (RemoveEnemy).
//
// Save keys: the spawner's world position as "(x.x, y.y, z.z)" (one decimal,
// "." whatever the locale) followed by the object's name and
// "_checkPointTime" or "_countEnemies".
//
// Fields: enemyTemplate (required), amount, respawnTime (seconds),
// enemyStats, lootResources ({"Gold": 5}), spawnerSize ([x, y, z]: the spawn
// rectangle's width along x and depth along z), mobScale, zoneId, isBoss,
// spawnByOne, spawnNow, inHandSettings, spawnerLevel, fxType, Defenders (a
// list of references to spawners that come to this group's aid), and the
// balance inputs optimumTime, difficult, averageTime, firstTime.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Pool.h"
#include "core/Savable.h"
#include "economy/LootResources.h"
#include "enemies/AddFxType.h"
#include "enemies/EnemyStats.h"
#include "combat/IDefenderSpawner.h"
#include "platform/base/Math.h"
#include "platform/ecs/Entity.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Transform.h"

namespace zorvic::hero {
class Player;
}
namespace zorvic::platform {
class FieldReader;
class Random;
class World;
}  // namespace zorvic::platform

namespace zorvic::enemies {

class Enemy;

class EnemySpawner : public platform::Behaviour, public combat::IDefenderSpawner {
public:
    EnemySpawner();
    ~EnemySpawner() override;

    void ReadFields(platform::FieldReader& reader);

    // "(12.5, 0.0, -3.2)": one decimal each, invariant of the locale.
    static std::string PositionText(const platform::Vector3& position);
    // The prefix of the two save keys.
    std::string KeyPrefix() const;

    void AddEnemy(platform::Entity enemy);
    // Takes the member out and lowers countEnemies by one.
    void RemoveEnemy(platform::Entity enemy);
    // Every member back to the pool; countEnemies 0 (leaving a dungeon).
    void Clear();
    // Provokes every member for the given seconds (a defended target was hit).
    void AlertSpawned(float aggressionSeconds) override;

    // Where the member after n others stands: slots along world x from the +x
    // edge, each centred, at a random depth.
    platform::Vector3 FreePoint(int spawned, platform::Random& random) const;
    // A random point of the spawn rectangle, turned and scaled with the spawner.
    platform::Vector3 RandomPoint(platform::Random& random) const;
    // Takes one enemy from the pool into the group (EnemySpawnSystem).
    Enemy& SpawnEnemy(std::int64_t now, platform::Random& random);

    // Whether the hero at this point is near enough for the group to fill.
    bool InRange(const platform::Vector3& hero) const {
        const float reach = Reach();
        const platform::Vector3 d = hero - PlaceTransform().Position();
        return glm::dot(d, d) <= reach * reach;
    }
    // How near the hero must come: the larger side of the rectangle plus 15 units.
    float Reach() const { return std::max(spawnerSize.x, spawnerSize.z) + 15; }
    const platform::Transform& PlaceTransform() const { return transform_ ? *transform_ : GetTransform(); }
    bool TimerRunning(std::int64_t now) { return respawnTime + checkPointTime.Value() - now > 0; }
    int SpawnedCount() const { return static_cast<int>(spawnedEnemies.size()); }
    Enemy* EnemyOf(platform::Entity member) const;

    int spawnerLevel = 0;
    bool isBoss = false;
    bool inHandSettings = false;
    int zoneId = 0;
    float mobScale = 1;
    platform::Vector3 spawnerSize{4, 1, 4};
    std::string enemyTemplate;
    std::unique_ptr<core::Pool<Enemy>> enemiesPool;
    int amount = 3;
    std::int64_t respawnTime = 60;
    EnemyStats enemyStats;
    economy::LootResources lootResources;
    std::vector<platform::Entity> spawnedEnemies;
    core::SavableLong checkPointTime{""};
    core::SavableInt countEnemies{""};
    AddFxType fxType = AddFxType::None;
    bool spawnByOne = false;
    bool spawnNow = false;
    std::vector<EnemySpawner*> Defenders;
    hero::Player* player = nullptr;
    float optimumTime = 3600;
    float difficult = 0.8f;
    float averageTime = 12;
    float firstTime = 0;
    float farmedTime = 0, playerGPS = 0, spawnGPS = 0, averCnt = 0, enemyHP = 0, enemyDPS = 0,
          botCountFarmed = 0, curPlayerTime = 0, curEnemyTime = 0;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    platform::World& GetWorld() const;

    // Its object's (from OnCreate), kept for the checks made every frame.
    const platform::Transform* transform_ = nullptr;
    void PrepareNewEnemy(Enemy& enemy, const platform::Vector3& at);
};

}  // namespace zorvic::enemies
