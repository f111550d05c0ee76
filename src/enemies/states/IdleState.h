// IdleState: stands for 3 to 6 seconds (no time at all on patrol), then walks.
// A stunned enemy stands on.
#pragma once

#include "enemies/EnemyState.h"

namespace zorvic::enemies {

class IdleState : public EnemyState {
public:
    void Enter() override;
    void Exit() override {}
    void ProcessState(float deltaTime) override;
};

}  // namespace zorvic::enemies
