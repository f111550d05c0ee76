// WalkState: strolls at half speed to a random point of its spawner's
// rectangle, then idles.
#pragma once

#include "enemies/EnemyState.h"

namespace zorvic::enemies {

class WalkState : public EnemyState {
public:
    void Enter() override;
    void Exit() override;
    void ProcessState(float deltaTime) override;
};

}  // namespace zorvic::enemies
