// DiffProcessSystem: hands every wall-clock processable the current second
// (whole seconds since 1970-01-01 UTC, from the registered clock) each frame.
// It passes the absolute time, not a difference: each processable keeps its
// own saved stamp, so the first frame after a start covers all the time the
// game was closed.
#pragma once

#include "platform/ecs/ISystem.h"
#include "platform/ecs/View.h"

namespace zorvic::core {

struct DiffProcessableComponent;

class DiffProcessSystem : public platform::ISystem {
public:
    void Start(platform::World& world) override;
    void Update(float deltaTime) override;

private:
    platform::View<DiffProcessableComponent> view_;
};

}  // namespace zorvic::core
