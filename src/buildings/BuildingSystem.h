// BuildingSystem: what buildings need each frame. A built campfire whose
// burnTime has run out since it was lit (on the wall clock) goes out; a
// building that was not yet available and has become so loses its
// NotOpenedMarker.
#pragma once

#include "platform/ecs/ISystem.h"
#include "platform/ecs/View.h"

namespace zorvic::buildings {

struct BuildingComponent;
struct CampfireComponent;
struct NotOpenedMarker;

class BuildingSystem : public platform::ISystem {
public:
    void Start(platform::World& world) override;
    void Update(float deltaTime) override;

private:
    platform::World* world_ = nullptr;
    platform::View<BuildingComponent, NotOpenedMarker> notOpened_;
    platform::View<CampfireComponent> campfires_;
};

}  // namespace zorvic::buildings
