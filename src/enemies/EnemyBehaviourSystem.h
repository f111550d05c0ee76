// EnemyBehaviourSystem: advances every enemy out of its pool each frame: its
// timers, death (a dead enemy's machine changes to Death), regeneration while
// hurt (and 10 % of its health a second when the hero is more than about 14
// units away), effects while hurt, noticing the hero (within
// aggressionRadius, or aggressionAttackRadius while provoked; only when idle
// or walking and not stunned) and its current state. While the hero is dead
// every enemy stands still in its timers and states.
#pragma once

#include "platform/ecs/ISystem.h"
#include "platform/ecs/View.h"

namespace zorvic::combat {
struct AttackTargetComponent;
}

namespace zorvic::enemies {

class Enemy;
struct EnemyComponent;

class EnemyBehaviourSystem : public platform::ISystem {
public:
    // Beyond this squared distance from the hero a hurt enemy heals fast.
    static constexpr float kFarAwaySqr = 200;

    void Start(platform::World& world) override;
    void Update(float deltaTime) override;

private:
    platform::World* world_ = nullptr;
    platform::View<EnemyComponent, combat::AttackTargetComponent> enemies_;
    platform::Filter* heroes_ = nullptr;
};

}  // namespace zorvic::enemies
