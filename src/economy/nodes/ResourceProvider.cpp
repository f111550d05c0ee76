/*
 * Links node and entity in two steps: Capture puts the node into the component, and OnEntityReady
 * follows that pointer to write the entity back into the node.
 */
#include "economy/nodes/ResourceProvider.h"

#include "economy/nodes/Resource.h"
#include "platform/scene/SceneObject.h"

namespace zorvic::economy::nodes {

void ResourceProvider::Capture(core::ResourceComponent& component) {
    // A node already set is kept; the lookup on the same object only fills a gap.
    if (!component.resource) component.resource = GetSceneObject().GetBehaviour<Resource>();
}

void ResourceProvider::OnEntityReady(platform::World& world, platform::Entity entity) {
    if (auto* component = world.TryGet<core::ResourceComponent>(entity); component && component->resource) {
        component->resource->entity = entity;
    }
}

}  // namespace zorvic::economy::nodes
