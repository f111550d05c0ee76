// IRoutineOwner: what Routines needs of the object a routine belongs to (a
// scene object): whether it is gone or inactive, at which point its routines
// end without running further.
#pragma once

#include "platform/base/Lifetime.h"

namespace zorvic::platform {

class IRoutineOwner {
public:
    virtual bool IsDestroyed() const = 0;
    virtual bool ActiveInHierarchy() const = 0;
    virtual LifetimeWatch WatchLifetime() const = 0;

protected:
    ~IRoutineOwner() = default;
};

}  // namespace zorvic::platform
