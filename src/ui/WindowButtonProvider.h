// WindowButtonProvider: makes a button ask for a window. Every click posts an
// OpenWindowComponent with the button's values on the button's own entity.
// Authored: "button" (path of the button in the canvas of this object or an
// ancestor), "buttonType", "windowMode", "windowType".
#pragma once

#include "platform/base/Event.h"
#include "platform/base/Lifetime.h"
#include "platform/scene/Fwd.h"
#include "platform/scene/Provider.h"
#include "platform/widgets/Button.h"
#include "ui/WindowButtonComponent.h"
#include "ui/WindowButtonType.h"
#include "ui/WindowMode.h"
#include "ui/WindowType.h"

namespace zorvic::ui {

class WindowButtonProvider : public platform::Provider<WindowButtonComponent> {
public:
    void ReadFields(platform::FieldReader& reader);

protected:
    void OnEntityReady(platform::World& world, platform::Entity entity) override;
    void OnDestroy() override;

private:
    platform::Subscription click_;
};

}  // namespace zorvic::ui
