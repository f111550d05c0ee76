// DeathState: the enemy falls. On entry the kill is booked (unless
// EnemyDestroySystem booked it already), effects come off, and the rewards
// follow 0.5 s of real time later; after 2.5 s the state changes to Idle,
// whose way out gives the enemy back to its spawner's pool.
#pragma once

#include "enemies/EnemyState.h"

namespace zorvic::enemies {

class DeathState : public EnemyState {
public:
    static constexpr float kDeathSeconds = 2.5f;
    static constexpr float kLootDelay = 0.5f;

    void Enter() override;
    void Exit() override;
    void ProcessState(float deltaTime) override;

    float deathTimer = 0;
};

}  // namespace zorvic::enemies
