// ShakeTweener: jitters a vector value around its start through random points
// (vibrato points a second, each turned up to `randomness` degrees from the
// opposite of the last), optionally fading out, ending exactly at the start.
// The points come from one seed, so a run with a seeded Random repeats.
#pragma once

#include <cstdint>

#include "platform/base/Math.h"
#include "platform/tween/Vector3Tweener.h"

namespace zorvic::platform {

class ShakeTweener : public Vector3Tweener {
public:
    Vector3 strength{0};
    int vibrato = 10;
    float randomness = 90;  // degrees, 0..180
    bool fadeOut = true;
    std::uint64_t seed = 0;

    // Offset at eased progress t.
    Vector3 Offset(float t) const;

protected:
    void Apply(float eased, int loop, bool backward) override;

private:
    Vector3 Point(int k, int points) const;
};

}  // namespace zorvic::platform
