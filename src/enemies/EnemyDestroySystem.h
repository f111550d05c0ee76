// EnemyDestroySystem: books the kill of an enemy whose health ran out after
// EnemyBehaviourSystem looked at it this frame (a projectile, an effect),
// with the hero's HealthPerMine heal; the death state that follows next
// frame books nothing again. Runs after EnemyBehaviourSystem.
#pragma once

#include "platform/ecs/ISystem.h"
#include "platform/ecs/View.h"

namespace zorvic::combat {
struct AttackTargetComponent;
}

namespace zorvic::enemies {

struct EnemyComponent;

class EnemyDestroySystem : public platform::ISystem {
public:
    void Start(platform::World& world) override;
    void Update(float deltaTime) override;

private:
    platform::View<EnemyComponent, combat::AttackTargetComponent> enemies_;
};

}  // namespace zorvic::enemies
