// IDiffProcessable: a producer that must catch up on time spent offline. It is
// handed the current wall-clock second every frame and works out for itself,
// from its own saved time stamp, how much time has passed.
#pragma once

#include <cstdint>

namespace zorvic::core {

class IDiffProcessable {
public:
    virtual ~IDiffProcessable() = default;
    // Whole seconds since 1970-01-01 UTC, now.
    virtual void Process(std::int64_t totalSeconds) = 0;
};

}  // namespace zorvic::core
