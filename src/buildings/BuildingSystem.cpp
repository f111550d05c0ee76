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
    notOpened_ = &world.GetFilter<With<BuildingComponent, NotOpenedMarker>>();
    campfires_ = &world.GetFilter<With<CampfireComponent>>();
}

void BuildingSystem::Update(float /*deltaTime*/) {
    if (!campfires_->IsEmpty()) {
        const std::int64_t now = core::NowSeconds();
        auto lock = campfires_->Locked();
        const int count = campfires_->Count();
        for (int i = 0; i < count; ++i) {
            if (campfires_->GetEntity(i).IsNull()) continue;
            Campfire* campfire = campfires_->Get<CampfireComponent>(i).campfire;
            if (campfire && campfire->HasRunFirstFrame() && campfire->IsBuilt() &&
                campfire->RemainingBurn(now) <= 0)
                campfire->BurnOut();
        }
    }
    if (notOpened_->IsEmpty()) return;
    auto lock = notOpened_->Locked();
    const int count = notOpened_->Count();
    for (int i = 0; i < count; ++i) {
        const platform::Entity entity = notOpened_->GetEntity(i);
        if (entity.IsNull()) continue;
        ABuilding* building = notOpened_->Get<BuildingComponent>(i).building;
        if (building && building->isAvailable()) world_->Remove<NotOpenedMarker>(entity);
    }
}

}  // namespace zorvic::buildings
