// CameraFollowSystem: the world camera eases after the hero at an authored
// offset, after every update system of the frame.
#pragma once

#include "platform/base/Math.h"
#include "platform/ecs/ISystem.h"
#include "platform/scene/FieldReader.h"

namespace zorvic::platform {
class Filter;
}

namespace zorvic::hero {

class CameraFollowSystem : public platform::ISystem {
public:
    void ReadFields(platform::FieldReader& reader) { reader.ReadOptional("offset", offset); }
    void Start(platform::World& world) override;
    void Update(float deltaTime) override;

    platform::Vector3 offset{0, 12, -9};

private:
    platform::Filter* cameras_ = nullptr;
    platform::Filter* players_ = nullptr;
};

}  // namespace zorvic::hero
