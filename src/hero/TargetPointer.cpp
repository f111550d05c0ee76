/*
 * Keeps the player's target and mode, the copy in currentTarget and the marker's parent and
 * visibility in step on each SetTarget call. An entity without an AttackTargetComponent takes the
 * same path as the null entity, so a lock depends on that component. The marker hangs under its
 * target and can be destroyed with it, so SetTarget reaches it through Marker() and not through
 * meshRenderer directly. The instance is registered as a service from OnCreate to OnDestroy.
 */
#include "hero/TargetPointer.h"

#include "hero/Player.h"
#include "platform/base/Service.h"
#include "platform/ecs/World.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/ModelView.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace zorvic::hero {

void TargetPointer::ReadFields(platform::FieldReader& reader) {
    reader.ReadReference("meshRenderer", meshRenderer, false);
}

void TargetPointer::OnCreate() {
    platform::Service<TargetPointer>::Set(this);
    // The authored marker is watched from the start, so it is used rather than replaced.
    if (meshRenderer) markerAlive_ = meshRenderer->lifetime.Watch();
}

void TargetPointer::OnDestroy() {
    platform::Service<TargetPointer>::Unset(this);
}

platform::SceneObject& TargetPointer::Marker() {
    // A marker that went away with a destroyed target is made anew.
    if (!meshRenderer || !markerAlive_.Alive()) {
        meshRenderer = &GetSceneObject().GetScene().CreateObject("TargetMarker", &GetTransform());
        meshRenderer->AddBehaviour<platform::ModelView>("TargetMarker");
        // Starts inactive, so a marker made during a release shows nothing; SetTarget turns it on
        // once it is placed.
        meshRenderer->SetActive(false);
        // The watch must follow the new object, or the next call would find the old one dead and
        // make another marker.
        markerAlive_ = meshRenderer->lifetime.Watch();
    }
    return *meshRenderer;
}

void TargetPointer::SetTarget(platform::Entity target) {
    // A Player is optional: the lookup is repeated on each call until one is found, and until then
    // the world comes from its own service.
    if (!player) player = platform::Service<Player>::Find();
    platform::World& world = player ? player->GetWorld() : platform::Service<platform::World>::Get();
    platform::SceneObject& marker = Marker();
    auto* attackTarget = target ? world.TryGet<combat::AttackTargetComponent>(target) : nullptr;
    if (attackTarget) {
        if (player) {
            player->target = target;
            player->targetMode = TargetMode::Locked;
        }
        currentTarget = *attackTarget;
        if (attackTarget->transform) marker.transform.SetParent(attackTarget->transform, false);
        // Set after the parent, so these count in the target's space: 0.1 above its origin at 0.15
        // of its scale, whatever the marker hung under before.
        marker.transform.SetLocalPosition(platform::Vector3(0, 0.1f, 0));
        marker.transform.SetLocalScale(platform::Vector3(0.15f));
        marker.transform.SetLocalRotation(platform::Quaternion(1, 0, 0, 0));
        marker.SetActive(true);
        return;
    }
    if (player) {
        player->targetMode = TargetMode::Looking;
        player->target = platform::Entity::Null();
    }
    currentTarget = {};
    marker.SetActive(false);
    marker.transform.SetParent(&GetTransform(), false);
}

}  // namespace zorvic::hero
