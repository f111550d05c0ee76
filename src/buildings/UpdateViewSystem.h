// UpdateViewSystem: keeps what the wallet can buy visible. Every frame each
// upgrade row on show whose wallet amounts, price or level changed since it
// last looked sets its button (and price colours) by whether the hero's
// wallet can pay its next level; every 20th frame each unbuilt
// building's price label is coloured against the wallet again. Built
// buildings are skipped.
#pragma once

#include <cstdint>

#include "platform/ecs/ISystem.h"
#include "platform/ecs/View.h"

namespace zorvic::economy {
class ResourcesData;
}

namespace zorvic::buildings {

struct BuildingComponent;
struct UpdateCostViewMarker;
struct UpgradeViewComponent;

class UpdateViewSystem : public platform::ISystem {
public:
    static constexpr int kCostEveryFrames = 20;

    void Start(platform::World& world) override;
    void Update(float deltaTime) override;

private:
    platform::View<UpgradeViewComponent> views_;
    // What the last pass over the rows saw: nothing to do until a row changes or the wallet does.
    std::uint64_t seenChanges_ = 0;
    const economy::ResourcesData* seenWallet_ = nullptr;
    bool rowsLeftStale_ = true;
    platform::View<BuildingComponent, UpdateCostViewMarker> costs_;
};

}  // namespace zorvic::buildings
