#include "enemies/EnemySpawnSystem.h"

#include <algorithm>

#include "combat/AttackTargetComponent.h"
#include "enemies/EnemySpawnerComponent.h"
#include "core/FloatExtension.h"
#include "hero/PlayerComponent.h"
#include "core/Vector3Extensions.h"
#include "enemies/Enemy.h"
#include "enemies/EnemySpawner.h"
#include "enemies/SpawnerWatch.h"
#include "platform/base/Service.h"
#include "platform/ecs/World.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/SceneObjectLink.h"
#include "platform/services/Random.h"

namespace zorvic::enemies {

void EnemySpawnSystem::Start(platform::World& world) {
    world_ = &world;
    spawners_ = world.GetView<platform::With<EnemySpawnerComponent>>();
    watch_ = SpawnerWatch(spawners_);
    heroes_ = &world.GetFilter<platform::With<hero::PlayerComponent, platform::SceneObjectLink>>();
}

void EnemySpawnSystem::Update(float /*deltaTime*/) {
    if (heroes_->IsEmpty() || spawners_.IsEmpty()) return;
    const platform::Vector3 hero = heroes_->Get<platform::SceneObjectLink>(0).sceneObject->transform.Position();
    const std::int64_t now = core::NowSeconds();
    platform::Random& random = platform::Service<platform::Random>::Get();

    // Spawning makes entities, so the loop runs under the spawners' lock.
    const platform::Filter::Lock lock(spawners_.GetFilter());
    const std::uint64_t changes = watch_.Changes();
    for (const SpawnerWatch::Near& near : watch_.MayReach(hero)) {
        // A spawner gone with this frame's spawning is passed over, as a
        // loop over the view would.
        if (watch_.Changes() != changes && !watch_.StillThere(near.entity)) continue;
        EnemySpawner* spawner = near.spawner;
        if (!spawner->InRange(hero)) continue;
        const bool timer = spawner->TimerRunning(now);
        if (spawner->spawnByOne) {
            if (!timer && spawner->countEnemies.Value() < spawner->amount)
                spawner->countEnemies.SetValue(spawner->countEnemies.Value() + 1);
        } else if (!timer && spawner->spawnedEnemies.empty()) {
            spawner->countEnemies.SetValue(spawner->amount);
        }
        if (spawner->spawnNow) {
            spawner->countEnemies.SetValue(spawner->amount);
            spawner->spawnNow = false;
        }
        // A saved count above the group's size (a damaged save) fills the group, no more.
        const int wanted = std::min(spawner->countEnemies.Value(), spawner->amount);
        if (spawner->SpawnedCount() >= wanted) continue;
        Enemy& enemy = spawner->SpawnEnemy(now, random);
        // Its last life's place and distance are stale; the hero must not
        // seem near a newcomer at the far end of the group.
        if (auto* target = world_->TryGet<combat::AttackTargetComponent>(enemy.entity)) {
            target->position = enemy.GetTransform().Position();
            target->distanceToPlayer = core::Vector3Extensions::FastDistance(hero, target->position);
            target->isActive = enemy.GetSceneObject().ActiveSelf();
        }
    }
}

}  // namespace zorvic::enemies
