// FloatingTextProvider: enters the floating number on its object into the
// world, for the floating-numbers system to animate.
#pragma once

#include "platform/scene/Provider.h"
#include "ui/FloatingTextComponent.h"

namespace zorvic::ui {

class FloatingTextProvider : public platform::Provider<FloatingTextComponent> {
protected:
    void Capture(FloatingTextComponent& component) override;
};

}  // namespace zorvic::ui
