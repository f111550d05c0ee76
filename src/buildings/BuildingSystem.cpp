/*
 * Start keeps the world and two views; Update walks them, first putting out campfires, then
 * dropping the marker from buildings that have become available. Start must run first, since
 * Update relies on the views and the world pointer.
 */
#include "buildings/BuildingSystem.h"

#include "buildings/BuildingComponent.h"
#include "buildings/Campfire.h"
#include "buildings/CampfireComponent.h"
#include "buildings/NotOpenedMarker.h"
#include "core/FloatExtension.h"
#include "platform/ecs/World.h"

namespace zorvic::buildings {

using platform::With;

void BuildingSystem::Start(platform::World& world) {
    world_ = &world;
    notOpened_ = world.GetView<With<BuildingComponent, NotOpenedMarker>>();
    campfires_ = world.GetView<With<CampfireComponent>>();
}

void BuildingSystem::Update(float /*deltaTime*/) {
    if (!campfires_.IsEmpty()) {
        const std::int64_t now = core::NowSeconds();
        campfires_.Each([now](platform::Entity, CampfireComponent& component) {
            Campfire* campfire = component.campfire;
            // A remainder of 0 already counts as out: lit at 1000 with burnTime 600, the fire goes
            // out at 1600. BurnOut clears the built flag, so the next frame skips it.
            if (campfire && campfire->HasRunFirstFrame() && campfire->IsBuilt() &&
                campfire->RemainingBurn(now) <= 0)
                campfire->BurnOut();
        });
    }
    if (notOpened_.IsEmpty()) return;
    // Removing the marker leaves a gap the view's lock keeps until the loop ends.
    notOpened_.Each([this](platform::Entity entity, BuildingComponent& component, NotOpenedMarker&) {
        ABuilding* building = component.building;
        if (building && building->isAvailable()) world_->Remove<NotOpenedMarker>(entity);
    });
}

}  // namespace zorvic::buildings
