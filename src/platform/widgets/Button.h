// Button: a control with click listeners. Click() is the player's press (the
// client calls it): it runs the listeners only when the button can be used.
// onClick.Invoke() runs them regardless, as game code sometimes does.
#pragma once

#include "platform/base/Event.h"
#include "platform/widgets/Selectable.h"

namespace zorvic::platform {

class Button : public Selectable {
public:
    using Selectable::Selectable;
    WidgetKind Kind() const override { return WidgetKind::Button; }

    Event<> onClick;

    // True when the listeners ran.
    bool Click() {
        if (!AcceptsPointer()) return false;
        onClick.Invoke();
        return true;
    }
};

}  // namespace zorvic::platform
