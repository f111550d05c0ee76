// The one way game code asks for a floating number: a fresh entity carrying a
// SpawnFloatingNumberComponent, consumed by the floating-numbers system in the
// same frame.
#pragma once

#include <string>

#include "platform/base/Math.h"

namespace zorvic::platform {
class World;
}

namespace zorvic::ui {

// timeAlive 0 lets the system use its default lifetime. The world is the
// default one (Service<World>) when none is given.
void RequestFloatingNumber(std::string text, const platform::Vector3& position, const platform::Color& color,
                           float size, float timeAlive = 0, platform::World* world = nullptr);

}  // namespace zorvic::ui
