// AnimatorWorld: every enabled Animator, advanced once per frame by the frame
// loop (after the update systems) with the frame's scaled time.
#pragma once

#include "platform/scene/BehaviourList.h"

namespace zorvic::platform {

class Animator;

class AnimatorWorld {
public:
    AnimatorWorld() = default;
    ~AnimatorWorld();
    AnimatorWorld(const AnimatorWorld&) = delete;
    AnimatorWorld& operator=(const AnimatorWorld&) = delete;

    void Update(float deltaTime);
    std::size_t Count() const { return animators_.Count(); }

private:
    friend class Animator;
    BehaviourList<Animator> animators_;
};

}  // namespace zorvic::platform
