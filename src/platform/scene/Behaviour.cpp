/*
 * Gates a behaviour's enable and disable hooks on the state of its object, and passes its routines
 * to the Routines service with that object as owner.
 */
#include "platform/scene/Behaviour.h"

#include "platform/base/Service.h"
#include "platform/routines/Routines.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace zorvic::platform {

Transform& Behaviour::GetTransform() const {
    return owner_->transform;
}

bool Behaviour::IsActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->ActiveInHierarchy();
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag is stored first, so IsActiveAndEnabled gives the new answer inside the hooks.
    // Before creation, or on an inactive object, only the flag changes.
    if (!owner_ || !created_ || !owner_->ActiveInHierarchy()) return;
    if (enabled) {
        owner_->GetScene().NoteActivation();
        OnEnable();
    } else {
        OnDisable();
    }
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    Routines* routines = Service<Routines>::Find();
    return routines ? routines->Start(std::move(routine), *owner_) : RoutineHandle{};
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    if (Routines* routines = Service<Routines>::Find()) routines->Stop(handle);
}

}  // namespace zorvic::platform
