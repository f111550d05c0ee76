// ResourceRefillSystem: grows stumps back once their respawn time has passed
// on the wall clock (also time spent with the game closed), resets daily
// regrowth limits after 00:00 UTC, keeps the refresh signs' countdowns
// current and serves refill requests. The regrowth scan runs over used-up
// nodes only, and only when its answer may differ from the last one: the
// clock has moved on a second, a node was used up or came back, the daily
// check is due, or the last one gave a stump its regrowths back (a stump's
// timers change only there). The countdowns run over all nodes on the frames
// they are written, and the refills over the nodes that asked.
#pragma once

#include <cstdint>

#include "platform/ecs/ISystem.h"
#include "platform/ecs/View.h"

namespace zorvic::combat {
struct DisabledTargetMarker;
}

namespace zorvic::harvest {

struct RefillRequestMarker;
struct ResourceComponent;

class ResourceRefillSystem : public platform::ISystem {
public:
    void Start(platform::World& world) override;
    void Update(float deltaTime) override;

private:
    platform::View<ResourceComponent, combat::DisabledTargetMarker> exhausted_;
    platform::View<ResourceComponent> nodes_;
    platform::View<ResourceComponent, RefillRequestMarker> asked_;
    platform::World* world_ = nullptr;
    bool scanned_ = false;
    std::int64_t scannedAt_ = 0;
    std::uint64_t exhaustedChanges_ = 0;
};

}  // namespace zorvic::harvest
