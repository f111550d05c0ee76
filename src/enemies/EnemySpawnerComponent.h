// EnemySpawnerComponent: A spawn point that fills its zone with enemies.
#pragma once

namespace zorvic::enemies {
class EnemySpawner;
}

namespace zorvic::enemies {

struct EnemySpawnerComponent {
    enemies::EnemySpawner* enemySpawner = nullptr;
};

}  // namespace zorvic::enemies
