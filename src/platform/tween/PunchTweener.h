// PunchTweener: knocks a vector value away from its start and lets it swing
// back in decaying oscillations, ending exactly at the start.
#pragma once

#include "platform/base/Math.h"
#include "platform/tween/Vector3Tweener.h"

namespace zorvic::platform {

class PunchTweener : public Vector3Tweener {
public:
    Vector3 punch{0};
    int vibrato = 10;      // half swings over the course
    float elasticity = 1;  // 0: never swings past the start, 1: swings back as far as out

    // Offset factor of the punch at eased progress t: 0 at both ends.
    static float Curve(float t, int vibrato, float elasticity);

protected:
    void Apply(float eased, int loop, bool backward) override;
};

}  // namespace zorvic::platform
