// ChasePlayer: runs at the hero until in reach, then attacks as soon as the
// attack timer allows; gives up and goes home beyond chasingDistance from its
// home point, unless provoked.
#pragma once

#include "enemies/EnemyState.h"

namespace zorvic::hero {
class Player;
}

namespace zorvic::enemies {

class ChasePlayer : public EnemyState {
public:
    void Init(ITypedStateController<Enemy>& controller, Enemy& unit) override;
    void Enter() override;
    void Exit() override;
    void ProcessState(float deltaTime) override;

private:
    hero::Player* player_ = nullptr;
};

}  // namespace zorvic::enemies
