// AState<T>: the base of every state of a machine over units of type T
// (enemies; companions later). Init hands the state its machine and its unit;
// states that need the hero fetch it there.
#pragma once

#include "combat/IStateController.h"

namespace zorvic::enemies {

// The machine's shared kinds live with the combat interfaces (effects stun
// through IBuffable); the enemy code names them unqualified.
using combat::IStateController;
using combat::ITypedStateController;
using combat::StateType;

template <class T>
class AState {
public:
    virtual ~AState() = default;

    virtual void Init(ITypedStateController<T>& controller, T& unit) {
        stateController = &controller;
        statable = &unit;
    }
    virtual void Enter() = 0;
    virtual void Exit() = 0;
    virtual void ProcessState(float deltaTime) = 0;

    ITypedStateController<T>* stateController = nullptr;
    T* statable = nullptr;
};

}  // namespace zorvic::enemies
