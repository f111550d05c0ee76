/*
 * Looks up the FloatingNumber on the provider's own object and stores it in the component.
 */
#include "ui/FloatingTextProvider.h"

#include "platform/scene/SceneObject.h"
#include "platform/services/Log.h"
#include "ui/FloatingNumber.h"

namespace zorvic::ui {

void FloatingTextProvider::Capture(FloatingTextComponent& component) {
    component.floatingNumber = GetSceneObject().GetBehaviour<FloatingNumber>();
    // The pointer stays null after the warning, and FloatingNumbersSystem::Update passes over such
    // a component.
    if (!component.floatingNumber) {
        platform::Log::Warning("FloatingTextProvider: object \"" + GetSceneObject().name +
                               "\" has no floating number");
    }
}

}  // namespace zorvic::ui
