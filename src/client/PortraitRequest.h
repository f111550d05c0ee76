// PortraitRequest: what the equipment window asks the window to show of the
// hero in its 3-D view, read from the game each frame (HeroPortrait draws it).
#pragma once

#include <glm/glm.hpp>

#include "client/WorldScene.h"

namespace zorvic::platform {
class Image;
}

namespace zorvic::client {

struct PortraitRequest {
    const platform::Image* view = nullptr;  // the picture the hero is shown in
    HeroGear gear;
    glm::vec4 tint{1.0f};
    float yaw = 200.0f;     // degrees; 180 faces the viewer
    float distance = 4.0f;  // of the camera from the hero

    bool operator==(const PortraitRequest&) const = default;
};

}  // namespace zorvic::client
