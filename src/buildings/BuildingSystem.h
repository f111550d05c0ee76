// BuildingSystem: what buildings need each frame. A built campfire whose
// burnTime has run out since it was lit (on the wall clock) goes out; a
// building that was not yet available and has become so loses its
// NotOpenedMarker.
#pragma once

#include "platform/ecs/ISystem.h"

namespace zorvic::platform {
class Filter;
}

namespace zorvic::buildings {

class BuildingSystem : public platform::ISystem {
public:
    void Start(platform::World& world) override;
    void Update(float deltaTime) override;

private:
    platform::World* world_ = nullptr;
    platform::Filter* notOpened_ = nullptr;
    platform::Filter* campfires_ = nullptr;
};

}  // namespace zorvic::buildings
