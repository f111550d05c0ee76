/*
 * Each value passed to a setter goes through Constrain, and SetValue raises the event only when
 * the constrained result differs from the stored value.
 */
#include "platform/widgets/Slider.h"

#include <algorithm>
#include <cmath>

namespace zorvic::platform {

float Slider::Constrain(float value) const {
    // NaN is replaced first: clamp would let it through, and as NaN never equals itself, SetValue
    // would notify on each call.
    if (std::isnan(value)) value = min_;
    value = std::clamp(value, min_, max_);
    return wholeNumbers ? std::round(value) : value;
}

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = std::max(min, max);
    SetValue(value_);
}

void Slider::SetValue(float value) {
    const float next = Constrain(value);
    if (next == value_) return;
    value_ = next;
    onValueChanged.Invoke(value_);
}

float Slider::NormalizedValue() const {
    return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f;
}

void Slider::SetNormalizedValue(float t) {
    SetValue(min_ + (max_ - min_) * std::clamp(t, 0.0f, 1.0f));
}

bool Slider::Drag(float value) {
    if (!AcceptsPointer()) return false;
    SetValue(value);
    return true;
}

}  // namespace zorvic::platform
