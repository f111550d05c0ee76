// EffectLook: how a target's effects show on its body, for the window: the
// stun (stars over the head), burning, poison (a green tint, deeper with more
// stacks), slow (a blue tint) and weakening. Read from its Buffs each frame.
#pragma once

#include <vector>

#include "platform/base/Math.h"

namespace zorvic::combat {
class IModifier;
}

namespace zorvic::effects {

struct EffectLook {
    bool stunned = false;
    bool burning = false;
    int poisonStacks = 0;
    bool slowed = false;
    bool enfeebled = false;
    // Multiplies the body's colours.
    platform::Color tint{1, 1, 1, 1};

    bool Any() const { return stunned || burning || poisonStacks > 0 || slowed || enfeebled; }

    static EffectLook Of(const std::vector<combat::IModifier*>& buffs);
};

}  // namespace zorvic::effects
