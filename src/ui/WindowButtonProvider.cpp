/*
 * Turns clicks on an authored button into window requests for the window system. The authored
 * values live in the entity's WindowButtonComponent, and the click handler subscribed in
 * OnEntityReady reads them from there.
 */
#include "ui/WindowButtonProvider.h"

#include "platform/scene/FieldReader.h"
#include "platform/widgets/CanvasHost.h"
#include "ui/OpenWindowComponent.h"

namespace zorvic::ui {

void WindowButtonProvider::ReadFields(platform::FieldReader& reader) {
    platform::ReadWidget(reader, "button", value.button);
    reader.ReadEnum("buttonType", value.buttonType, WindowButtonTypeFieldNames());
    reader.ReadEnum("windowMode", value.windowMode, WindowModeFieldNames());
    reader.ReadEnum("windowType", value.windowType, WindowTypeFieldNames());
}

void WindowButtonProvider::OnEntityReady(platform::World& world, platform::Entity entity) {
    platform::Button* button = world.Get<WindowButtonComponent>(entity).button;
    if (!button) return;
    platform::World* w = &world;
    // The handler keeps the world and entity, not a pointer to the component, so each click uses
    // the current values and can notice that the component is gone.
    click_ = button->onClick.Subscribe([w, entity] {
        const auto* values = w->TryGet<WindowButtonComponent>(entity);
        if (!values) return;  // the object is gone
        w->Set<OpenWindowComponent>(
            entity, OpenWindowComponent{values->windowType, values->buttonType, values->windowMode});
    });
}

void WindowButtonProvider::OnDestroy() {
    // Ends the subscription, so the button stops posting requests for this object.
    click_.Reset();
}

}  // namespace zorvic::ui
