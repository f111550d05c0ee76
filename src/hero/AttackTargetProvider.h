// AttackTargetProvider: makes its object something the hero can attack. The
// component points at the object's IDamagable script (and IBuffable, when it
// has one) and starts with the object's position and its squared ground
// distance to the hero.
#pragma once

#include "combat/AttackTargetComponent.h"
#include "platform/scene/Provider.h"

namespace zorvic::hero {

class AttackTargetProvider : public platform::Provider<combat::AttackTargetComponent> {
protected:
    void Capture(combat::AttackTargetComponent& component) override;
};

}  // namespace zorvic::hero
