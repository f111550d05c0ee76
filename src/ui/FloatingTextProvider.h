// FloatingTextProvider: enters the floating number on its object into the
// world, for the floating-numbers system to animate.
#pragma once

#include "core/FloatingTextComponent.h"
#include "platform/scene/Provider.h"

namespace zorvic::ui {

class FloatingTextProvider : public platform::Provider<core::FloatingTextComponent> {
protected:
    void Capture(core::FloatingTextComponent& component) override;
};

}  // namespace zorvic::ui
