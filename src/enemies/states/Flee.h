// Flee: a shooter that keeps its distance. Too close to the hero it runs off
// to fleeDistance; otherwise it closes in to half a unit inside its reach and
// shoots from there. Beyond chasingDistance from home it goes back.
#pragma once

#include "enemies/EnemyState.h"

namespace zorvic::hero {
class Player;
}

namespace zorvic::enemies {

class Flee : public EnemyState {
public:
    void Init(ITypedStateController<Enemy>& controller, Enemy& unit) override;
    void Enter() override;
    void Exit() override;
    void ProcessState(float deltaTime) override;

private:
    hero::Player* player_ = nullptr;
};

}  // namespace zorvic::enemies
