/*
 * Makes two passes over the nodes each frame. The first lets exhausted nodes regrow and, on some
 * frames, checks their daily refill; the second updates the timer text and handles requested
 * refills on every node, exhausted ones included. Start must run before Update, since it fetches
 * both filters.
 */
#include "economy/nodes/ResourceRefillSystem.h"

#include "core/DisabledTargetMarker.h"
#include "core/FloatExtension.h"
#include "core/ResourceComponent.h"
#include "economy/nodes/Resource.h"
#include "platform/base/Time.h"
#include "platform/ecs/World.h"

namespace zorvic::economy::nodes {

void ResourceRefillSystem::Start(platform::World& world) {
    exhausted_ = &world.GetFilter<platform::With<core::ResourceComponent, core::DisabledTargetMarker>>();
    nodes_ = &world.GetFilter<platform::With<core::ResourceComponent>>();
}

void ResourceRefillSystem::Update(float /*deltaTime*/) {
    // Read once, so all nodes in this frame are judged by the same time.
    const std::int64_t now = core::NowSeconds();
    // True on every 120th frame, which is every two seconds at 60 frames per second.
    const bool dailyCheck = platform::Time::frameCount % 120 == 0;
    {
        // The inner block ends this lock before the second pass takes its own.
        const auto lock = exhausted_->Locked();
        const int count = exhausted_->Count();
        for (int i = 0; i < count; ++i) {
            if (exhausted_->GetEntity(i).IsNull()) continue;
            Resource* node = exhausted_->Get<core::ResourceComponent>(i).resource;
            if (!node) continue;
            node->TryRegrow(now);
            if (dailyCheck) node->DailyRefillIfDue(now);
        }
    }
    const auto lock = nodes_->Locked();
    const int count = nodes_->Count();
    for (int i = 0; i < count; ++i) {
        if (nodes_->GetEntity(i).IsNull()) continue;
        Resource* node = nodes_->Get<core::ResourceComponent>(i).resource;
        if (!node) continue;
        node->UpdateTextTimer();
        node->RefillNowIfAsked();
    }
}

}  // namespace zorvic::economy::nodes
