// RunSummary: what a headless run reports when it ends (`zorvic sim` prints it
// as JSON). The runner fills in the frame figures; any part of the game adds
// its own fields by subscribing to onDescribe (registered as a service).
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/base/Event.h"

namespace zorvic::core {

class RunSummary {
public:
    platform::Event<nlohmann::json&> onDescribe;
};

}  // namespace zorvic::core
