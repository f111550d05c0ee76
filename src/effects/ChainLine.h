// ChainLine: the line of a lightning chain, from the last struck point to the
// next. The window draws it as a flickering arc; the texture scale and offset
// step through a six-row strip animation as the game sets them.
#pragma once

#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/Behaviour.h"

namespace zorvic::effects {

class ChainLine : public platform::Behaviour {
public:
    std::vector<platform::Vector3> positions;  // world space
    platform::Vector2 textureScale{1, 1};
    platform::Vector2 textureOffset{0, 0};
    platform::Color color{0.55f, 0.8f, 1.0f, 1.0f};
};

}  // namespace zorvic::effects
