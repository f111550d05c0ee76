// EnemyAnimation: how an enemy's body is drawn this frame, read from the
// Animator on its object (the state it plays, cross-fading half-way, and how
// far into the clip it is) and from the Enemy itself (the flash of a fresh
// hit); a dead enemy fades out over the end of its death clip.
#pragma once

#include "client/EnemyRig.h"

namespace zorvic::platform {
class SceneObject;
}

namespace zorvic::client {

struct EnemyAnimation {
    // Share of the death clip after which the body fades out.
    static constexpr float kFadeFrom = 0.6f;

    EnemyPose pose = EnemyPose::Idle;
    float progress = 0.0f;  // 0..1 through the clip
    float time = 0.0f;      // seconds of play, for the motions that never stop
    float flash = 0.0f;     // 1 right after a hit, 0 when it has passed
    float alpha = 1.0f;

    static EnemyAnimation Of(const platform::SceneObject& body);
};

}  // namespace zorvic::client
