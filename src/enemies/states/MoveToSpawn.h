// MoveToSpawn: lets go of the hero and walks back to its home point, deaf to
// the hero until it is home and idle (unless hit).
#pragma once

#include "enemies/EnemyState.h"

namespace zorvic::enemies {

class MoveToSpawn : public EnemyState {
public:
    void Enter() override;
    void Exit() override {}
    void ProcessState(float deltaTime) override;
};

}  // namespace zorvic::enemies
