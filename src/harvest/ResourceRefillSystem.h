// ResourceRefillSystem: grows stumps back once their respawn time has passed
// on the wall clock (also time spent with the game closed), resets daily
// regrowth limits after 00:00 UTC, keeps the refresh signs' countdowns
// current and serves refill requests. The regrowth scan runs over used-up
// nodes only.
#pragma once

#include "platform/ecs/ISystem.h"
#include "platform/ecs/View.h"

namespace zorvic::combat {
struct DisabledTargetMarker;
}

namespace zorvic::harvest {

struct ResourceComponent;

class ResourceRefillSystem : public platform::ISystem {
public:
    void Start(platform::World& world) override;
    void Update(float deltaTime) override;

private:
    platform::View<ResourceComponent, combat::DisabledTargetMarker> exhausted_;
    platform::View<ResourceComponent> nodes_;
};

}  // namespace zorvic::harvest
