// IProcessable: a plain object ticked once per frame by ProcessSystem, through
// the ProcessableComponent its ProcessableProvider attaches. One that knows a
// frame would change nothing says it rests, and ProcessSystem passes it by
// until it says otherwise (a world's many health bars rest most of the time).
#pragma once

namespace zorvic::core {

class IProcessable {
public:
    virtual ~IProcessable() = default;
    // The frame time in seconds (scaled).
    virtual void Process(float deltaTime) = 0;
    bool IsResting() const { return resting_; }

protected:
    void SetResting(bool resting) { resting_ = resting; }

private:
    bool resting_ = false;
};

}  // namespace zorvic::core
