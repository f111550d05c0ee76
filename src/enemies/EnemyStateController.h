// EnemyStateController: an enemy's state machine. Its seven slots (StateType)
// hold the states the enemy's template maps to them, so one kind of enemy
// chases and bites while another keeps its distance and shoots; a slot left
// out holds an EmptyState.
//
// Init(): the first call initialises every state and makes Idle current
// without entering it; later calls change to Idle. ChangeState exits the
// current state, enters the new one and only then records it as current, so
// a state whose Enter asks for another change still ends up current itself.
//
// Fields: enemyStates, by slot name: {"Idle": {"type": "IdleState"},
// "MoveToPlayer": {"type": "Flee"}, "Attack": {"type": "CrossbowShot",
// "arrow": "enemies/Bolt", "arrowSpeed": 14}, ...}.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "enemies/EnemyState.h"
#include "combat/IStateController.h"
#include "platform/scene/Behaviour.h"

namespace zorvic::platform {
class FieldReader;
}

namespace zorvic::enemies {

class Enemy;

class EnemyStateController final : public platform::Behaviour, public ITypedStateController<Enemy> {
public:
    EnemyStateController();
    ~EnemyStateController() override;

    void ReadFields(platform::FieldReader& reader);
    // The state types data may name.
    static std::vector<std::string> StateNames();
    // A new state of the named type, or nullptr.
    static std::unique_ptr<EnemyState> MakeState(const std::string& type);

    void Init();
    void ChangeState(StateType newState) override;
    Enemy& Statable() override { return *statable; }
    StateType CurrentState() const override { return currentStateType; }
    void SetCurrentState(StateType state) override { currentStateType = state; }
    void ProcessState(float deltaTime) override {
        if (currentState) currentState->ProcessState(deltaTime);
    }

    EnemyState* State(StateType type) const;
    EnemyState* Current() const { return currentState; }

    Enemy* statable = nullptr;
    std::array<std::unique_ptr<EnemyState>, combat::kStateTypeCount> enemyStates;
    bool isInited = false;
    EnemyState* currentState = nullptr;
    StateType currentStateType = StateType::Idle;

protected:
    void OnCreate() override;
};

}  // namespace zorvic::enemies
