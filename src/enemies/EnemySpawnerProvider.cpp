/*
 * Points the component at the EnemySpawner on the same object, unless a pointer is already set.
 */
#include "enemies/EnemySpawnerProvider.h"

#include "enemies/EnemySpawner.h"
#include "platform/scene/SceneObject.h"

namespace zorvic::enemies {

void EnemySpawnerProvider::Capture(EnemySpawnerComponent& component) {
    if (!component.enemySpawner) component.enemySpawner = GetSceneObject().GetBehaviour<EnemySpawner>();
}

}  // namespace zorvic::enemies
