// Easing curves for tweens: the usual Penner set, mapping progress 0..1 to an
// eased fraction. Every curve starts at 0 and ends at exactly 1; back and
// elastic overshoot in between.
#pragma once

#include <optional>
#include <string_view>

namespace zorvic::platform {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

class Easing {
public:
    // The overshoot of the back curves (about 10 %).
    static constexpr float kBackOvershoot = 1.70158f;

    // t outside 0..1 is clamped.
    static float Evaluate(Ease ease, float t);

    // "OutBack" -> Ease::OutBack; nothing for an unknown name (authored data).
    static std::optional<Ease> Parse(std::string_view name);
    static std::string_view Name(Ease ease);
};

}  // namespace zorvic::platform
