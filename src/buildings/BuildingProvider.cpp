/*
 * Fills the component's transform and building pointer, then, once the entity exists, writes that
 * entity back into the building so the two can find each other.
 */
#include "buildings/BuildingProvider.h"

#include "platform/ecs/World.h"
#include "platform/scene/SceneObject.h"

namespace zorvic::buildings {

void BuildingProvider::Capture(BuildingComponent& component) {
    component.transform = &GetTransform();
    if (!component.building) component.building = GetSceneObject().GetBehaviour<ABuilding>();
}

void BuildingProvider::OnEntityReady(platform::World& world, platform::Entity entity) {
    if (ABuilding* building = world.Get<BuildingComponent>(entity).building) building->entity = entity;
}

}  // namespace zorvic::buildings
