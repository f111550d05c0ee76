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
    nodes_.Each([](platform::Entity, ResourceComponent& component) {
        Resource* node = component.resource;
        if (!node) return;
        node->UpdateTextTimer();
        node->RefillNowIfAsked();
    });
}

}  // namespace zorvic::harvest
