// Toggle: an on/off control. Changing the state raises onValueChanged with
// the new state; setting the same state raises nothing.
#pragma once

#include "platform/base/Event.h"
#include "platform/widgets/Selectable.h"

namespace zorvic::platform {

class Toggle : public Selectable {
public:
    using Selectable::Selectable;
    WidgetKind Kind() const override { return WidgetKind::Toggle; }

    Event<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on) {
        if (on == isOn_) return;
        isOn_ = on;
        onValueChanged.Invoke(on);
    }
    void SetIsOnWithoutNotify(bool on) { isOn_ = on; }
    // The player's press: flips the state when the toggle can be used.
    bool Click() {
        if (!AcceptsPointer()) return false;
        SetIsOn(!isOn_);
        return true;
    }

private:
    bool isOn_ = false;
};

}  // namespace zorvic::platform
