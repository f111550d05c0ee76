// TargetPointer: locks the hero's target and shows a marker on it. The marker
// is a small object attached to the target, drawn by its ModelView; it goes
// back under the pointer when the target is released.
//
// Fields: meshRenderer (the marker object, optional: one is made when absent).
#pragma once

#include "combat/AttackTargetComponent.h"
#include "platform/base/Lifetime.h"
#include "platform/ecs/Entity.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fwd.h"

namespace zorvic::platform {
class SceneObject;
}

namespace zorvic::hero {

class Player;

class TargetPointer : public platform::Behaviour {
public:
    // With an entity: lock it. With the null entity: release.
    void SetTarget(platform::Entity target);
    void ReadFields(platform::FieldReader& reader);

    platform::SceneObject* meshRenderer = nullptr;  // the marker
    Player* player = nullptr;
    combat::AttackTargetComponent currentTarget;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    platform::SceneObject& Marker();
    platform::LifetimeWatch markerAlive_;
};

}  // namespace zorvic::hero
