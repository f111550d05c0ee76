#include "harvest/ResourceRefillSystem.h"

#include "combat/DisabledTargetMarker.h"
#include "core/FloatExtension.h"
#include "harvest/Resource.h"
#include "harvest/ResourceComponent.h"
#include "platform/base/Time.h"
#include "platform/ecs/World.h"

namespace zorvic::harvest {

void ResourceRefillSystem::Start(platform::World& world) {
    exhausted_ = world.GetView<platform::With<ResourceComponent, combat::DisabledTargetMarker>>();
    nodes_ = world.GetView<platform::With<ResourceComponent>>();
}

void ResourceRefillSystem::Update(float /*deltaTime*/) {
    const std::int64_t now = core::NowSeconds();
    const bool dailyCheck = platform::Time::frameCount % 120 == 0;
    exhausted_.Each([now, dailyCheck](platform::Entity, ResourceComponent& component, combat::DisabledTargetMarker&) {
        Resource* node = component.resource;
        if (!node) return;
        node->TryRegrow(now);
        if (dailyCheck) node->DailyRefillIfDue(now);
    });
    // Over a hundred nodes: the tests that usually fail stay in the loop.
    const bool timerFrame = platform::Time::frameCount % Resource::kTimerEveryFrames == 0;
    nodes_.Each([timerFrame](platform::Entity, ResourceComponent& component) {
        Resource* node = component.resource;
        if (!node) return;
        if (timerFrame) node->UpdateTextTimer();
        if (node->refillNow) node->RefillNowIfAsked();
    });
}

}  // namespace zorvic::harvest
