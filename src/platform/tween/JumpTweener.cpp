/*
 * Moves a position along a straight path and adds a parabolic height to y for each hop.
 */
#include "platform/tween/JumpTweener.h"

#include <algorithm>
#include <cmath>

namespace zorvic::platform {

Vector3 JumpTweener::At(float t) const {
    Vector3 p = start + (end - start) * t;
    if (t > 0 && t < 1) {
        const float hops = t * static_cast<float>(std::max(1, jumps));
        const float s = hops - std::floor(hops);
        // s runs from 0 to 1 within a hop, so the height peaks at power when s = 0.5; with two
        // jumps that is t = 0.25.
        p.y += power * 4 * s * (1 - s);
    }
    return p;
}

bool JumpTweener::Startup() {
    Vector3Tweener::Startup();
    end = relative ? start + endSetting : endSetting;
    return true;
}

void JumpTweener::Apply(float eased, int, bool) {
    SetValue(At(eased));
}

}  // namespace zorvic::platform
