// ResourceRefillSystem: grows stumps back once their respawn time has passed
// on the wall clock (also time spent with the game closed), resets daily
// regrowth limits after 00:00 UTC, keeps the refresh signs' countdowns
// current and serves refill requests. The regrowth scan runs over used-up
// nodes only.
#pragma once

#include "platform/ecs/ISystem.h"

namespace zorvic::platform {
class Filter;
}

namespace zorvic::harvest {

class ResourceRefillSystem : public platform::ISystem {
public:
    void Start(platform::World& world) override;
    void Update(float deltaTime) override;

private:
    platform::Filter* exhausted_ = nullptr;
    platform::Filter* nodes_ = nullptr;
};

}  // namespace zorvic::harvest
