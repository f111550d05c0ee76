// CarriesEffectsMarker: on a target whose Buffs an effect joined, until
// DebuffSystem finds the list empty. While no target out of its pool holds
// one, the effects pass has nothing to run. Effects mark their target as they
// join it; a target may mark itself for any modifier it takes.
#pragma once

namespace zorvic::combat {
class IBuffable;
}

namespace zorvic::effects {

struct CarriesEffectsMarker {};

// Marks the target's entity when it is an attack target (the effects pass
// walks those only); nothing for any other.
void MarkCarryingEffects(combat::IBuffable& target);

}  // namespace zorvic::effects
