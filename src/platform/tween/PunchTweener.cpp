/*
 * Offsets the start by a sine whose swings shrink linearly to nothing as progress reaches 1.
 */
#include "platform/tween/PunchTweener.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zorvic::platform {

float PunchTweener::Curve(float t, int vibrato, float elasticity) {
    if (t <= 0 || t >= 1) return 0;
    const int halfSwings = std::max(1, vibrato);
    float f = (1 - t) * std::sin(std::numbers::pi_v<float> * static_cast<float>(halfSwings) * t);
    // Only the swings past the start are scaled: 0.5 halves them and 0 flattens them.
    if (f < 0) f *= std::clamp(elasticity, 0.0f, 1.0f);
    return f;
}

void PunchTweener::Apply(float eased, int, bool) {
    SetValue(start + punch * Curve(eased, vibrato, elasticity));
}

}  // namespace zorvic::platform
