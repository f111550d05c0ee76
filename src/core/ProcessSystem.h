// ProcessSystem: calls Process(deltaTime) on every processable, each frame.
// The count is taken before the loop: processables added while it runs wait
// for the next frame, and one removed before its turn is not called (its
// entry stays empty until the loop ends, so nothing shifts).
#pragma once

#include "platform/ecs/ISystem.h"
#include "platform/ecs/View.h"

namespace zorvic::core {

struct ProcessableComponent;

class ProcessSystem : public platform::ISystem {
public:
    void Start(platform::World& world) override;
    void Update(float deltaTime) override;

private:
    platform::View<ProcessableComponent> view_;
};

}  // namespace zorvic::core
