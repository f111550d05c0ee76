/*
 * Each frame looks through the enemies that are out of the pool and still targets, and hands those
 * with no health left to EnemyKills.
 */
#include "enemies/EnemyDestroySystem.h"

#include "combat/AttackTargetComponent.h"
#include "combat/DisabledTargetMarker.h"
#include "enemies/EnemyComponent.h"
#include "core/InPoolMarker.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyKills.h"
#include "platform/ecs/World.h"

namespace zorvic::enemies {

using platform::With;
using platform::Without;

void EnemyDestroySystem::Start(platform::World& world) {
    // Book puts DisabledTargetMarker on an enemy, so a booked one drops out of this view until
    // SpawnEnemy takes the marker off.
    enemies_ = world.GetView<With<EnemyComponent, combat::AttackTargetComponent>,
                             Without<combat::DisabledTargetMarker, core::InPoolMarker>>();
}

void EnemyDestroySystem::Update(float /*deltaTime*/) {
    enemies_.Each([](platform::Entity, EnemyComponent& component, combat::AttackTargetComponent&) {
        Enemy* enemy = component.enemy;
        if (enemy && enemy->stats.currentHealth <= 0) EnemyKills::BookByDestroySystem(*enemy);
    });
}

}  // namespace zorvic::enemies
