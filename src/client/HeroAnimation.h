// HeroAnimation: which pose the hero's model takes, read from the Animator on
// its object (or an ancestor): the current state (cross-fading to the next one
// half-way) by its name ("Idle", "Run", "Attack"/"Swing", "Death"), or, for a
// state named otherwise, the hero's integer parameter (hero::HeroAnimationState);
// the clip's progress sets where in the pose's cycle it is.
#pragma once

#include <optional>
#include <string_view>

#include "client/HeroRig.h"

namespace zorvic::platform {
class SceneObject;
}

namespace zorvic::client {

struct HeroAnimation {
    HeroPose pose = HeroPose::Idle;
    float time = 0.0f;   // seconds into the rig's cycle of the pose
    float speed = 1.0f;  // the rig's playback speed (time already carries the clip's speed)

    static HeroAnimation Of(const platform::SceneObject& object);
    static std::optional<HeroPose> PoseNamed(std::string_view state);
    // Length of one cycle of the rig's pose (a stride, a breath, a swing, the fall).
    static float CycleLength(HeroPose pose);
};

}  // namespace zorvic::client
