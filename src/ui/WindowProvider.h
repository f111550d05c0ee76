// WindowProvider: enters the window on its object into the world under its
// authored type ("type": a WindowType name or number).
#pragma once

#include "platform/scene/Fwd.h"
#include "platform/scene/Provider.h"
#include "ui/WindowComponent.h"
#include "ui/WindowType.h"

namespace zorvic::ui {

class WindowProvider : public platform::Provider<WindowComponent> {
public:
    void ReadFields(platform::FieldReader& reader);

protected:
    void Capture(WindowComponent& component) override;
};

}  // namespace zorvic::ui
