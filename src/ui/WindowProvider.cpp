/*
 * Pairs the authored type with the AWindow found on the same scene object; if there is none it
 * warns and leaves the pointer null, which WindowSystem checks for before opening or closing.
 */
#include "ui/WindowProvider.h"

#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Log.h"
#include "ui/AWindow.h"

namespace zorvic::ui {

void WindowProvider::ReadFields(platform::FieldReader& reader) {
    reader.ReadEnum("type", value.type, WindowTypeFieldNames());
}

void WindowProvider::Capture(WindowComponent& component) {
    component.window = GetSceneObject().GetBehaviour<AWindow>();
    if (!component.window) {
        platform::Log::Warning("WindowProvider: object \"" + GetSceneObject().name + "\" has no window");
    }
}

}  // namespace zorvic::ui
