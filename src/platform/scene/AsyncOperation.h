// AsyncOperation: a scene load or unload in progress. The scene manager moves
// it on once per frame; progress runs from 0 to 0.9 while objects are built
// and jumps to 1 when the scene is activated, when isDone turns true and
// completed is raised. A load that fails on bad data is done with its error.
#pragma once

#include <optional>

#include "platform/base/DataError.h"
#include "platform/base/Event.h"

namespace zorvic::platform {

class AsyncOperation {
public:
    float progress = 0.0f;
    bool isDone = false;
    std::optional<DataError> error;
    Event<> completed;
};

}  // namespace zorvic::platform
