// JumpTweener: moves a position to an end in one or more hops of a given
// height; the hops ride on top of the straight path.
#pragma once

#include <functional>

#include "platform/Math.h"
#include "platform/TweenCore.h"

namespace zorvic::platform {

class JumpTweener : public TweenCore {
public:
    std::function<Vector3()> getter;
    std::function<void(Vector3)> setter;
    Vector3 endSetting{0};
    float power = 1;
    int jumps = 1;

    Vector3 start{0};
    Vector3 end{0};

    // Position at eased progress t.
    Vector3 At(float t) const;

protected:
    bool Startup() override;
    void Apply(float eased, int loop, bool backward) override;
};

}  // namespace zorvic::platform
