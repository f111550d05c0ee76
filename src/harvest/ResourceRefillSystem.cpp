#include "harvest/ResourceRefillSystem.h"

#include "combat/DisabledTargetMarker.h"
#include "core/FloatExtension.h"
#include "harvest/Resource.h"
#include "harvest/ResourceComponent.h"
#include "platform/base/Time.h"
#include "platform/ecs/World.h"

namespace zorvic::harvest {

void ResourceRefillSystem::Start(platform::World& world) {
    exhausted_ = &world.GetFilter<platform::With<ResourceComponent, combat::DisabledTargetMarker>>();
    nodes_ = &world.GetFilter<platform::With<ResourceComponent>>();
}

void ResourceRefillSystem::Update(float /*deltaTime*/) {
    const std::int64_t now = core::NowSeconds();
    const bool dailyCheck = platform::Time::frameCount % 120 == 0;
    {
        const auto lock = exhausted_->Locked();
        const int count = exhausted_->Count();
        for (int i = 0; i < count; ++i) {
            if (exhausted_->GetEntity(i).IsNull()) continue;
            Resource* node = exhausted_->Get<ResourceComponent>(i).resource;
            if (!node) continue;
            node->TryRegrow(now);
            if (dailyCheck) node->DailyRefillIfDue(now);
        }
    }
    const auto lock = nodes_->Locked();
    const int count = nodes_->Count();
    for (int i = 0; i < count; ++i) {
        if (nodes_->GetEntity(i).IsNull()) continue;
        Resource* node = nodes_->Get<ResourceComponent>(i).resource;
        if (!node) continue;
        node->UpdateTextTimer();
        node->RefillNowIfAsked();
    }
}

}  // namespace zorvic::harvest
