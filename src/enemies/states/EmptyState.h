// EmptyState: a slot that does nothing.
#pragma once

#include "enemies/EnemyState.h"

namespace zorvic::enemies {

class EmptyState : public EnemyState {
public:
    void Enter() override {}
    void Exit() override {}
    void ProcessState(float /*deltaTime*/) override {}
};

}  // namespace zorvic::enemies
