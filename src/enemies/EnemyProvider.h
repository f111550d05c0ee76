// EnemyProvider: puts an enemy into the world as an EnemyComponent pointing at
// the Enemy on the same object, and tells the enemy its entity.
#pragma once

#include "enemies/EnemyComponent.h"
#include "platform/scene/Provider.h"

namespace zorvic::enemies {

class EnemyProvider : public platform::Provider<EnemyComponent> {
protected:
    void Capture(EnemyComponent& component) override;
    void OnEntityReady(platform::World& world, platform::Entity entity) override;
};

}  // namespace zorvic::enemies
