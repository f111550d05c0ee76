// EnemySpawnerProvider: puts a spawn point into the world as an
// EnemySpawnerComponent pointing at the EnemySpawner on the same object.
#pragma once

#include "enemies/EnemySpawnerComponent.h"
#include "platform/scene/Provider.h"

namespace zorvic::enemies {

class EnemySpawnerProvider : public platform::Provider<EnemySpawnerComponent> {
protected:
    void Capture(EnemySpawnerComponent& component) override;
};

}  // namespace zorvic::enemies
