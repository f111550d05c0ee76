/*
 * Fills the attack-target component from the scripts and transform of the provider's own object,
 * then measures from the hero if there is one.
 */
#include "core/AttackTargetProvider.h"

#include "core/Vector3Extensions.h"
#include "hero/IBuffable.h"
#include "hero/IDamagable.h"
#include "hero/Player.h"
#include "platform/base/Service.h"
#include "platform/scene/SceneObject.h"

namespace zorvic::core {

void AttackTargetProvider::Capture(AttackTargetComponent& component) {
    platform::SceneObject& object = GetSceneObject();
    component.sceneObject = &object;
    component.transform = &object.transform;
    component.target = object.GetBehaviour<hero::IDamagable>();
    component.buffable = object.GetBehaviour<hero::IBuffable>();
    component.position = object.transform.Position();
    // Needs component.position, so that is set first. Without a player the distance keeps the
    // value it came in with.
    if (const auto* player = platform::Service<hero::Player>::Get()) {
        component.distanceToPlayer =
            Vector3Extensions::FastDistance(player->GetTransform().Position(), component.position);
    }
    component.isActive = true;
}

}  // namespace zorvic::core
