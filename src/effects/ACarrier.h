// ACarrier: the base of the effects that sit with an attacker and act on its
// blows (Bash, Fire, Poison, Electro on the hero; Slow, Enfeeble on enemies).
// The hero binds the carriers of what it wears while it wears them; a carrier
// bound to nobody still applies what needs no attacker (Slow, Enfeeble,
// Poison) but strikes nothing by itself.
#pragma once

#include <string>

#include "combat/IBuffable.h"
#include "combat/IModifier.h"
#include "effects/ATimedEffect.h"

namespace zorvic::platform {
class Random;
}

namespace zorvic::effects {

class IAttacker;

class ACarrier : public combat::IModifier {
public:
    void SetAttacker(IAttacker* attacker) {
        attacker_ = attacker;
        OnAttackerChanged();
    }
    IAttacker* Attacker() const { return attacker_; }

    // The item effect text ("Deals 12 fire damage every second"); empty for
    // carriers that are not an item's.
    virtual std::string ToString() const { return {}; }

    // Carriers do not sit in Buffs; one that was put there leaves.
    void Remove(combat::IBuffable& target) override;

protected:
    // A carrier taken off (attacker null) is no longer processed: what it shows
    // in the world must go now.
    virtual void OnAttackerChanged() {}
    // Offers a fresh effect to the target; one the target did not take goes back.
    static void Offer(combat::IBuffable& target, ATimedEffect& effect) {
        target.ApplyBuff(effect);
        if (!effect.Joined()) effect.Discard();
    }
    static platform::Random& Rng();

    IAttacker* attacker_ = nullptr;
};

// The first effect of the kind in the target's Buffs, or null; and how many there are.
template <class T>
T* FirstBuff(combat::IBuffable& target) {
    for (combat::IModifier* buff : target.Buffs()) {
        if (auto* found = dynamic_cast<T*>(buff)) return found;
    }
    return nullptr;
}
template <class T>
int CountBuffs(combat::IBuffable& target) {
    int count = 0;
    for (combat::IModifier* buff : target.Buffs()) {
        if (dynamic_cast<T*>(buff)) ++count;
    }
    return count;
}

}  // namespace zorvic::effects
