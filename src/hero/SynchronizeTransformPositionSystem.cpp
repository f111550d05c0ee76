/*
 * Switches attack targets off and on around the first hero and stores each one's distance for
 * others to read. The isActive flag on the component decides which way a target is handled, so it
 * must change together with the scene object.
 */
#include "hero/SynchronizeTransformPositionSystem.h"

#include "combat/AttackTargetComponent.h"
#include "core/InPoolMarker.h"
#include "core/Vector3Extensions.h"
#include "hero/PlayerComponent.h"
#include "platform/base/Time.h"
#include "platform/ecs/World.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/SceneObjectLink.h"

namespace zorvic::hero {

using platform::With;
using platform::Without;

void SynchronizeTransformPositionSystem::ReadFields(platform::FieldReader& reader) {
    reader.Read("distanceToHide", distanceToHide);
}

void SynchronizeTransformPositionSystem::Start(platform::World& world) {
    // Only pooled targets are left out; hidden ones stay in the view, or they could not be shown
    // again.
    targets_ = world.GetView<With<combat::AttackTargetComponent>, Without<core::InPoolMarker>>();
    heroes_ = &world.GetFilter<With<PlayerComponent, platform::SceneObjectLink>>();
}

void SynchronizeTransformPositionSystem::Update(float /*deltaTime*/) {
    if (platform::Time::frameCount % 10 != 0) return;
    if (heroes_->IsEmpty()) return;
    const platform::Vector3 hero =
        heroes_->Get<platform::SceneObjectLink>(0).sceneObject->transform.Position();

    // Hiding a target runs its disable hooks; the view's lock keeps the list
    // from shifting meanwhile.
    targets_.Each([this, hero](platform::Entity, combat::AttackTargetComponent& target) {
        if (target.isActive) {
            // The last place read while active is the one a hidden target is measured from later.
            if (target.transform) target.position = target.transform->Position();
            target.distanceToPlayer = core::Vector3Extensions::FastDistance(hero, target.position);
            // With distanceToHide at 400, an active target 21 units away (441) is hidden, and it
            // returns at 19 units (361).
            if (target.distanceToPlayer > distanceToHide) {
                if (target.sceneObject) target.sceneObject->SetActive(false);
                target.isActive = false;
            }
        } else {
            target.distanceToPlayer = core::Vector3Extensions::FastDistance(hero, target.position);
            if (target.distanceToPlayer < distanceToHide) {
                if (target.sceneObject) target.sceneObject->SetActive(true);
                target.isActive = true;
            }
        }
    });
}

}  // namespace zorvic::hero
