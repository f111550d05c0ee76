/*
 * Links a scene node with its ECS entity in both directions: the component gets the Resource
 * pointer, and the Resource then gets the entity.
 */
#include "harvest/ResourceProvider.h"

#include "combat/NodeTargetMarker.h"
#include "harvest/Resource.h"
#include "platform/scene/SceneObject.h"

namespace zorvic::harvest {

void ResourceProvider::Capture(ResourceComponent& component) {
    if (!component.resource) component.resource = GetSceneObject().GetBehaviour<Resource>();
}

void ResourceProvider::OnEntityReady(platform::World& world, platform::Entity entity) {
    world.Set<combat::NodeTargetMarker>(entity);
    // A component without a Resource is skipped, though its entity still carries the target
    // marker.
    if (auto* component = world.TryGet<ResourceComponent>(entity); component && component->resource) {
        component->resource->BindEntity(entity);
    }
}

}  // namespace zorvic::harvest
