// DebuffSystem: runs the timed effects on attack targets every frame. A
// target that says its effects wait (an enemy while dead or at full health)
// keeps them frozen until it is hurt again; pooled targets are skipped. The
// hero runs its own effects in its Process.
#pragma once

#include "platform/ecs/Filter.h"
#include "platform/ecs/ISystem.h"

namespace zorvic::effects {

class DebuffSystem : public platform::ISystem {
public:
    void Start(platform::World& world) override;
    void Update(float deltaTime) override;

private:
    platform::Filter* targets_ = nullptr;
};

}  // namespace zorvic::effects
