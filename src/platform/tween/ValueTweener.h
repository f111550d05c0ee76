// ValueTweener: moves one value (float, 2- or 3-vector, colour, rotation)
// from its start to an end through a getter and a setter. The start is read
// when the tween first plays (after its delay), not when it is made.
#pragma once

#include <functional>

#include "platform/base/Math.h"
#include "platform/tween/TweenCore.h"

namespace zorvic::platform {

namespace tweenmath {

template <class T>
T Lerp(const T& a, const T& b, float t) {
    return a + (b - a) * t;
}
template <>
inline Color Lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
template <>
inline Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
    // Eases may overshoot; slerp extrapolates along the same arc.
    return glm::slerp(a, b, t);
}

template <class T>
T Add(const T& a, const T& b) {
    return a + b;
}
template <>
inline Color Add(const Color& a, const Color& b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
template <>
inline Quaternion Add(const Quaternion& a, const Quaternion& b) {
    return b * a;  // relative rotation: applied after the start
}

}  // namespace tweenmath

template <class T>
class ValueTweener : public TweenCore {
public:
    std::function<T()> getter;
    std::function<void(T)> setter;
    T endSetting{};  // the end, or the offset from the start when relative
    bool hasFrom = false;
    T from{};

    T start{};
    T end{};

protected:
    bool Startup() override {
        start = hasFrom ? from : (getter ? getter() : T{});
        end = relative ? tweenmath::Add(start, endSetting) : endSetting;
        return true;
    }

    void Apply(float eased, int loop, bool) override {
        float t = eased;
        if constexpr (!std::is_same_v<T, Quaternion>) {
            // Every loop before this one moved the value by the whole change once more.
            if (loopType == LoopType::Incremental && loop > 0) t += static_cast<float>(loop);
        }
        if (setter) setter(tweenmath::Lerp(start, end, t));
    }
};

}  // namespace zorvic::platform
