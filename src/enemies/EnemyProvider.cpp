/*
 * Links an Enemy and its entity both ways: Capture keeps a pointer that is already set, and
 * OnEntityReady stores the entity that spawning and kills later use.
 */
#include "enemies/EnemyProvider.h"

#include "combat/EnemyTargetMarker.h"
#include "enemies/Enemy.h"
#include "platform/scene/SceneObject.h"

namespace zorvic::enemies {

void EnemyProvider::Capture(EnemyComponent& component) {
    if (!component.enemy) component.enemy = GetSceneObject().GetBehaviour<Enemy>();
}

void EnemyProvider::OnEntityReady(platform::World& world, platform::Entity entity) {
    if (auto* component = world.TryGet<EnemyComponent>(entity); component && component->enemy)
        component->enemy->entity = entity;
    world.Set<combat::EnemyTargetMarker>(entity);
}

}  // namespace zorvic::enemies
