// CrossbowShot: a straight bolt, driven by the events of the attack clip: at
// the wind-up's start the enemy turns to follow the hero and shows its aiming
// line; at "preform" the aim is fixed and the line goes; at the shot a bolt
// flies along the aim; at the clip's end it goes back to its MoveToPlayer
// state.
//
// Fields: arrow (the bolt's template), arrowSpeed (default 14).
#pragma once

#include <string>

#include "enemies/EnemyState.h"
#include "platform/base/Math.h"

namespace zorvic::hero {
class Player;
}

namespace zorvic::enemies {

class CrossbowShot : public EnemyState {
public:
    void ReadFields(platform::FieldReader& reader) override;
    void Init(ITypedStateController<Enemy>& controller, Enemy& unit) override;
    void Enter() override;
    void Exit() override;
    void ProcessState(float deltaTime) override;

    void StatableOnAttackStart() override;
    void StatableOnPreform() override;
    void StatableOnAttack() override;
    void StatableOnAttackEnd() override;

    std::string arrow;
    float arrowSpeed = 14;

    const platform::Vector3& ShootingDirection() const { return direction_; }

private:
    void ShowLine(bool shown);

    hero::Player* player_ = nullptr;
    bool rotate_ = false;
    platform::Vector3 direction_{0, 0, 1};
};

}  // namespace zorvic::enemies
