/*
 * Hides attack targets far from the hero and shows them again when near, recording each one's
 * distance on the way. The work runs on every tenth frame, so positions and distances in the
 * component can be several frames old. The hero is the first entry of its filter.
 */
#include "core/SynchronizeTransformPositionSystem.h"

#include "core/AttackTargetComponent.h"
#include "core/InPoolMarker.h"
#include "core/PlayerComponent.h"
#include "core/Vector3Extensions.h"
#include "platform/base/Time.h"
#include "platform/ecs/World.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/SceneObjectLink.h"

namespace zorvic::core {

using platform::With;
using platform::Without;

void SynchronizeTransformPositionSystem::Start(platform::World& world) {
    targets_ = &world.GetFilter<With<AttackTargetComponent>, Without<InPoolMarker>>();
    heroes_ = &world.GetFilter<With<PlayerComponent, platform::SceneObjectLink>>();
}

void SynchronizeTransformPositionSystem::Update(float /*deltaTime*/) {
    if (platform::Time::frameCount % 10 != 0) return;
    // Entry 0 is read next, so without a hero the targets keep their state.
    if (heroes_->IsEmpty()) return;
    const platform::Vector3 hero =
        heroes_->Get<platform::SceneObjectLink>(0).sceneObject->transform.Position();

    // Hiding a target runs its disable hooks; the list must not shift meanwhile.
    auto lock = targets_->Locked();
    const int count = targets_->Count();
    for (int i = 0; i < count; ++i) {
        // An entity that leaves during the locked loop leaves an empty entry behind.
        if (targets_->GetEntity(i).IsNull()) continue;
        AttackTargetComponent& target = targets_->Get<AttackTargetComponent>(i);
        if (target.isActive) {
            // Refreshed before measuring; the position stored when a target is hidden is the one
            // later used to bring it back.
            if (target.transform) target.position = target.transform->Position();
            target.distanceToPlayer = Vector3Extensions::FastDistance(hero, target.position);
            if (target.distanceToPlayer > distanceToHide) {
                if (target.sceneObject) target.sceneObject->SetActive(false);
                target.isActive = false;
            }
        } else {
            // Both comparisons are strict, so a target exactly at distanceToHide stays as it is.
            target.distanceToPlayer = Vector3Extensions::FastDistance(hero, target.position);
            if (target.distanceToPlayer < distanceToHide) {
                if (target.sceneObject) target.sceneObject->SetActive(true);
                target.isActive = true;
            }
        }
    }
}

}  // namespace zorvic::core
