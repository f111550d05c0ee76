/*
 * Carries a floating number in and out of its pool by switching InPoolMarker on its entity, which
 * decides whether the floating-numbers system sees it.
 */
#include "ui/FloatingNumber.h"

#include "core/InPoolMarker.h"
#include "platform/ecs/World.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/CanvasHost.h"

namespace zorvic::ui {

void FloatingNumber::ReadFields(platform::FieldReader& reader) {
    platform::ReadWidget(reader, "text", text);
}

void FloatingNumber::OnCreate() {
    if (auto* host = GetSceneObject().GetBehaviourInParent<platform::CanvasHost>()) {
        body_ = &host->GetCanvas();
        // Read at creation, before the pop animation sets the canvas scale to zero; a later
        // reading could catch it mid-pop.
        ownScale_ = body_->scale;
    }
}

void FloatingNumber::OnGet() {
    platform::SceneObject& object = GetSceneObject();
    if (platform::World* world = object.GetEntityWorld())
        world->Remove<core::InPoolMarker>(object.GetEntity());
}

void FloatingNumber::OnReclaim() {
    platform::SceneObject& object = GetSceneObject();
    object.SetActive(false);
    // Makes the next use start a new animation.
    initialized = false;
    if (platform::World* world = object.GetEntityWorld()) world->Set<core::InPoolMarker>(object.GetEntity());
}

}  // namespace zorvic::ui
