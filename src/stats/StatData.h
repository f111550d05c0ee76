// How the interface shows one stat kind: icon, colour, name and description.
#pragma once

#include <string>

#include "platform/base/Math.h"

namespace zorvic::stats {

struct StatData {
    std::string icon;  // sprite name
    platform::Color color;
    std::string name;
    std::string description;
};

}  // namespace zorvic::stats
