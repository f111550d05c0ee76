/*
 * Fills an attack target's component from the scene object it sits on, so that later code can work
 * from the component without searching the object's scripts.
 */
#include "hero/AttackTargetProvider.h"

#include "combat/IBuffable.h"
#include "combat/IDamagable.h"
#include "core/Vector3Extensions.h"
#include "hero/Player.h"
#include "platform/base/Service.h"
#include "platform/scene/SceneObject.h"

namespace zorvic::hero {

void AttackTargetProvider::Capture(combat::AttackTargetComponent& component) {
    platform::SceneObject& object = GetSceneObject();
    component.sceneObject = &object;
    component.transform = &object.transform;
    component.target = object.GetBehaviour<combat::IDamagable>();
    component.buffable = object.GetBehaviour<combat::IBuffable>();
    component.position = object.transform.Position();
    // The distance is measured from the position stored just above. With no hero registered,
    // distanceToPlayer keeps the value the component already had.
    if (const auto* player = platform::Service<hero::Player>::Find()) {
        component.distanceToPlayer =
            core::Vector3Extensions::FastDistance(player->GetTransform().Position(), component.position);
    }
    component.isActive = true;
}

}  // namespace zorvic::hero
