/*
 * Answers whether a behaviour is live and runs its enable and disable hooks when its own flag
 * changes. GetTransform needs an owner; the other two cope without one.
 */
#include "platform/Behaviour.h"

#include "platform/Scene.h"
#include "platform/SceneObject.h"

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
    // The new flag is kept even when no hook runs, as before creation or under an inactive object.
    if (!owner_ || !created_ || !owner_->ActiveInHierarchy()) return;
    if (enabled) {
        owner_->GetScene().NoteActivation();
        OnEnable();
    } else {
        OnDisable();
    }
}

}  // namespace zorvic::platform
