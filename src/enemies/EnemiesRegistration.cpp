/*
 * Binds the enemy behaviours and systems to the string names under which the two registries know
 * them.
 */
#include "enemies/EnemiesRegistration.h"

#include "enemies/Enemy.h"
#include "enemies/EnemyBehaviourSystem.h"
#include "enemies/EnemyDestroySystem.h"
#include "enemies/EnemyProvider.h"
#include "enemies/EnemySpawnSystem.h"
#include "enemies/EnemySpawner.h"
#include "enemies/EnemySpawnerProvider.h"
#include "enemies/EnemyStateController.h"
#include "enemies/projectiles/Arrow.h"
#include "enemies/projectiles/AutoTargetProjectile.h"
#include "enemies/projectiles/Projectile.h"
#include "platform/scene/BehaviourRegistry.h"
#include "platform/scene/SystemRegistry.h"

namespace zorvic::enemies {

// The names are plain literals, so renaming a class does not change them. Data that refers to a
// type by name keeps working only while its literal stays the same.
void RegisterEnemiesTypes(platform::BehaviourRegistry& behaviours, platform::SystemRegistry& systems) {
    behaviours.Register<Enemy>("Enemy");
    behaviours.Register<EnemyProvider>("EnemyProvider");
    behaviours.Register<EnemyStateController>("EnemyStateController");
    behaviours.Register<EnemySpawner>("EnemySpawner");
    behaviours.Register<EnemySpawnerProvider>("EnemySpawnerProvider");
    behaviours.Register<Arrow>("Arrow");
    behaviours.Register<Projectile>("Projectile");
    behaviours.Register<AutoTargetProjectile>("AutoTargetProjectile");
    // Systems go into a registry of their own, apart from the behaviours, which sit on scene
    // objects.
    systems.Register<EnemySpawnSystem>("EnemySpawnSystem");
    systems.Register<EnemyBehaviourSystem>("EnemyBehaviourSystem");
    systems.Register<EnemyDestroySystem>("EnemyDestroySystem");
}

}  // namespace zorvic::enemies
