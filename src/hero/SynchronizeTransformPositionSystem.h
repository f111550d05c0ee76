// SynchronizeTransformPositionSystem: on every tenth frame, refreshes where the
// attack targets are and how far they are from the hero (squared, on the
// ground plane), and hides those beyond distanceToHide (a squared distance)
// or shows them again when they come back within it. Both comparisons are
// strict: a target exactly at distanceToHide keeps its state. A hidden target
// does not move, so its stored position is used.
#pragma once

#include "platform/ecs/ISystem.h"
#include "platform/ecs/View.h"
#include "platform/scene/Fwd.h"

namespace zorvic::combat {
struct AttackTargetComponent;
}

namespace zorvic::hero {

class SynchronizeTransformPositionSystem : public platform::ISystem {
public:
    float distanceToHide = 0;

    void ReadFields(platform::FieldReader& reader);
    void Start(platform::World& world) override;
    void Update(float deltaTime) override;

private:
    platform::View<combat::AttackTargetComponent> targets_;
    platform::Filter* heroes_ = nullptr;
};

}  // namespace zorvic::hero
