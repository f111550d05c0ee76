// EnemySpawnSystem: fills every group while the hero is near its spawner
// (farther than its size plus 15 units; SpawnerWatch passes over the spawners
// that are surely farther without testing each one every frame). A
// group whose respawn timer has run out comes back whole once it is empty,
// or one member per period in one-by-one mode; at most one enemy per spawner
// is made each frame.
#pragma once

#include "platform/ecs/ISystem.h"
#include "enemies/SpawnerWatch.h"
#include "platform/ecs/View.h"

namespace zorvic::enemies {

struct EnemySpawnerComponent;

class EnemySpawnSystem : public platform::ISystem {
public:
    void Start(platform::World& world) override;
    void Update(float deltaTime) override;

private:
    platform::World* world_ = nullptr;
    platform::View<EnemySpawnerComponent> spawners_;
    SpawnerWatch watch_;
    platform::Filter* heroes_ = nullptr;
};

}  // namespace zorvic::enemies
