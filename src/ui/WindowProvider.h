// WindowProvider: enters the window on its object into the world under its
// authored type ("type": a WindowType name or number).
#pragma once

#include "core/WindowComponent.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/Provider.h"
#include "ui/WindowType.h"

namespace zorvic::ui {

class WindowProvider : public platform::Provider<core::WindowComponent> {
public:
    void ReadFields(platform::FieldReader& reader);

protected:
    void Capture(core::WindowComponent& component) override;
};

}  // namespace zorvic::ui
