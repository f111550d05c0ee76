// JumpTweener: moves a position to an end in one or more hops of a given
// height; the hops ride on top of the straight path.
#pragma once

#include "platform/base/Math.h"
#include "platform/tween/Vector3Tweener.h"

namespace zorvic::platform {

class JumpTweener : public Vector3Tweener {
public:
    Vector3 endSetting{0};
    float power = 1;
    int jumps = 1;

    Vector3 end{0};

    // Position at eased progress t.
    Vector3 At(float t) const;

protected:
    bool Startup() override;
    void Apply(float eased, int loop, bool backward) override;
};

}  // namespace zorvic::platform
