// What a state sees of the machine that owns it: ChangeState for every
// state; the typed form adds the unit it steers and the current slot.
#pragma once

#include "combat/StateType.h"

namespace zorvic::combat {

class IStateController {
public:
    virtual ~IStateController() = default;
    virtual void ChangeState(StateType newState) = 0;
};

template <class T>
class ITypedStateController : public IStateController {
public:
    virtual T& Statable() = 0;
    virtual StateType CurrentState() const = 0;
    virtual void SetCurrentState(StateType state) = 0;
    virtual void ProcessState(float deltaTime) = 0;
};

}  // namespace zorvic::combat
