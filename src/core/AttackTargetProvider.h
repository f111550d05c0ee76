// AttackTargetProvider: makes its object something the hero can attack. The
// component points at the object's IDamagable script (and IBuffable, when it
// has one) and starts with the object's position and its squared ground
// distance to the hero.
#pragma once

#include "core/AttackTargetComponent.h"
#include "platform/scene/Provider.h"

namespace zorvic::core {

class AttackTargetProvider : public platform::Provider<AttackTargetComponent> {
protected:
    void Capture(AttackTargetComponent& component) override;
};

}  // namespace zorvic::core
