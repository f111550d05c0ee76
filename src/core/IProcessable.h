// IProcessable: a plain object ticked once per frame by ProcessSystem, through
// the ProcessableComponent its ProcessableProvider attaches. One that knows a
// frame would change nothing says it rests, and ProcessSystem passes it by
// until it says otherwise (a world's many health bars rest most of the time).
// Waking tells the system, which then no longer looks at resting ones at all.
#pragma once

#include <memory>
#include <vector>

#include "platform/ecs/Entity.h"

namespace zorvic::core {

class ProcessSystem;

class IProcessable {
public:
    virtual ~IProcessable() = default;
    // The frame time in seconds (scaled).
    virtual void Process(float deltaTime) = 0;
    bool IsResting() const { return resting_; }

protected:
    void SetResting(bool resting) {
        if (resting_ && !resting) {
            if (auto woken = woken_.lock()) woken->push_back(entity_);
        }
        resting_ = resting;
    }

private:
    friend class ProcessSystem;
    bool resting_ = false;
    // Set by the system that ticks it; a system gone first is no harm.
    platform::Entity entity_;
    std::weak_ptr<std::vector<platform::Entity>> woken_;
};

}  // namespace zorvic::core
