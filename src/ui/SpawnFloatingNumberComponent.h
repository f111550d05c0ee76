// SpawnFloatingNumberComponent: A request for a floating number, set on any entity and consumed by the
// floating-numbers system in the same frame.
#pragma once

#include <string>
#include "platform/base/Math.h"

namespace zorvic::ui {

struct SpawnFloatingNumberComponent {
    std::string text;
    platform::Vector3 position{0};
    platform::Color color;
    float size = 0;
    float timeAlive = 0;
};

}  // namespace zorvic::ui
