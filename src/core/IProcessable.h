// IProcessable: a plain object ticked once per frame by ProcessSystem, through
// the ProcessableComponent its ProcessableProvider attaches.
#pragma once

namespace zorvic::core {

class IProcessable {
public:
    virtual ~IProcessable() = default;
    // The frame time in seconds (scaled).
    virtual void Process(float deltaTime) = 0;
};

}  // namespace zorvic::core
