// DebuffSystem: runs the timed effects on attack targets every frame. A
// target that says its effects wait (an enemy while dead or at full health)
// keeps them frozen until it is hurt again; pooled targets are skipped. The
// hero runs its own effects in its Process. Only while some target out of its
// pool is marked as carrying effects (CarriesEffectsMarker) does it look at
// the targets at all.
#pragma once

#include "platform/ecs/ISystem.h"
#include "platform/ecs/View.h"

namespace zorvic::combat {
struct AttackTargetComponent;
}

namespace zorvic::effects {

class DebuffSystem : public platform::ISystem {
public:
    void Start(platform::World& world) override;
    void Update(float deltaTime) override;

private:
    platform::World* world_ = nullptr;
    platform::View<combat::AttackTargetComponent> targets_;
    platform::Filter* carriers_ = nullptr;
};

}  // namespace zorvic::effects
