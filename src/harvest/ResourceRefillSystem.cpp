#include "harvest/ResourceRefillSystem.h"

#include "combat/DisabledTargetMarker.h"
#include "core/FloatExtension.h"
#include "harvest/RefillRequestMarker.h"
#include "harvest/Resource.h"
#include "harvest/ResourceComponent.h"
#include "platform/base/Time.h"
#include "platform/ecs/World.h"

namespace zorvic::harvest {

void ResourceRefillSystem::Start(platform::World& world) {
    exhausted_ = world.GetView<platform::With<ResourceComponent, combat::DisabledTargetMarker>>();
    nodes_ = world.GetView<platform::With<ResourceComponent>>();
    asked_ = world.GetView<platform::With<ResourceComponent, RefillRequestMarker>>();
    world_ = &world;
}

void ResourceRefillSystem::Update(float /*deltaTime*/) {
    const std::int64_t now = core::NowSeconds();
    const bool dailyCheck = platform::Time::frameCount % 120 == 0;
    const platform::Filter& exhausted = exhausted_.GetFilter();
    if (dailyCheck || !scanned_ || now != scannedAt_ || exhausted.Changes() != exhaustedChanges_) {
        bool refilled = false;
        exhausted_.Each([now, dailyCheck, &refilled](platform::Entity, ResourceComponent& component,
                                                     combat::DisabledTargetMarker&) {
            Resource* node = component.resource;
            if (!node) return;
            node->TryRegrow(now);
            if (dailyCheck && node->DailyRefillIfDue(now)) refilled = true;
        });
        // Taken after the scan: what regrew has left the list, and the rest stay
        // as they are until one of the above moves. A stump the daily check
        // gave its regrowths back was tried before that: the next frame tries
        // it again.
        scanned_ = !refilled;
        scannedAt_ = now;
        exhaustedChanges_ = exhausted.Changes();
    }
    if (platform::Time::frameCount % Resource::kTimerEveryFrames == 0) {
        nodes_.Each([](platform::Entity, ResourceComponent& component) {
            if (Resource* node = component.resource) node->UpdateTextTimer();
        });
    }
    asked_.Each([this](platform::Entity entity, ResourceComponent& component, RefillRequestMarker&) {
        if (Resource* node = component.resource) node->RefillNowIfAsked();
        world_->Remove<RefillRequestMarker>(entity);
    });
}

}  // namespace zorvic::harvest
