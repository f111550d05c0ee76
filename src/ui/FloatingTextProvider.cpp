#include "ui/FloatingTextProvider.h"

#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "ui/FloatingNumber.h"

namespace zorvic::ui {

void FloatingTextProvider::Capture(core::FloatingTextComponent& component) {
    component.floatingNumber = GetSceneObject().GetBehaviour<FloatingNumber>();
    if (!component.floatingNumber) {
        platform::Log::Warning("FloatingTextProvider: object \"" + GetSceneObject().name +
                               "\" has no floating number");
    }
}

}  // namespace zorvic::ui
