// BashedState: stunned for bashDuration seconds, showing the enemy's stun
// effect, then back at the hero.
//
// Fields: bashDuration (default 1.5).
#pragma once

#include "enemies/EnemyState.h"

namespace zorvic::enemies {

class BashedState : public EnemyState {
public:
    void ReadFields(platform::FieldReader& reader) override;
    void Enter() override;
    void Exit() override;
    void ProcessState(float deltaTime) override;

    float bashDuration = 1.5f;

private:
    float elapsed_ = 0;
};

}  // namespace zorvic::enemies
