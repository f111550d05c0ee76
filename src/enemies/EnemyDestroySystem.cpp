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
    enemies_ = &world.GetFilter<With<EnemyComponent, combat::AttackTargetComponent>,
                                Without<combat::DisabledTargetMarker, core::InPoolMarker>>();
}

void EnemyDestroySystem::Update(float /*deltaTime*/) {
    const auto lock = enemies_->Locked();
    const int count = enemies_->Count();
    for (int i = 0; i < count; ++i) {
        if (enemies_->GetEntity(i).IsNull()) continue;
        Enemy* enemy = enemies_->Get<EnemyComponent>(i).enemy;
        if (enemy && enemy->stats.currentHealth <= 0) EnemyKills::BookByDestroySystem(*enemy);
    }
}

}  // namespace zorvic::enemies
