/*
 * Adds a poison stack on a hit until the target holds `count` of them. The cap counts every
 * PoisonEffect on the target, whichever carrier laid it.
 */
#include "effects/Poison.h"

#include "core/FloatExtension.h"
#include "effects/FXConfig.h"
#include "effects/IAttacker.h"

namespace zorvic::effects {

void Poison::Apply(combat::IBuffable& target) {
    if (CountBuffs<PoisonEffect>(target) >= count) return;
    PoisonEffect& stack = stacks_.Take();
    // Without an attacker the look's name is empty.
    stack.Init(damage, duration, tickTimer, attacker_ ? attacker_->Fx().poison : std::string());
    Offer(target, stack);
}

std::string Poison::ToString() const {
    return "Deals " + core::FloatExtension::Format(damage) + " poison damage for " +
           core::FloatExtension::Format(duration) + " seconds";
}

}  // namespace zorvic::effects
