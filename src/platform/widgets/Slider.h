// Slider: a value between a minimum and a maximum (also used as a read-only
// bar). Values are clamped, and rounded with wholeNumbers; a change raises
// onValueChanged.
#pragma once

#include "platform/base/Event.h"
#include "platform/widgets/Selectable.h"

namespace zorvic::platform {

class Slider : public Selectable {
public:
    using Selectable::Selectable;
    WidgetKind Kind() const override { return WidgetKind::Slider; }

    Event<float> onValueChanged;
    bool wholeNumbers = false;

    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    // A maximum below the minimum is raised to it.
    void SetRange(float min, float max);
    float Value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value) { value_ = Constrain(value); }
    // 0..1 across the range (0 when the range is empty).
    float NormalizedValue() const;
    void SetNormalizedValue(float t);
    // The player drags it: only when it can be used.
    bool Drag(float value);

private:
    float Constrain(float value) const;

    float min_ = 0;
    float max_ = 1;
    float value_ = 0;
};

}  // namespace zorvic::platform
