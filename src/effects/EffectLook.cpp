/*
 * Turns a target's modifiers into flags, a poison count and one tint. Of first sorts the modifiers
 * by their dynamic type, then multiplies in one colour per kind present, so effects blend and
 * their order in the list does not matter.
 */
#include "effects/EffectLook.h"

#include <algorithm>

#include "effects/BashEffect.h"
#include "effects/BurnEffect.h"
#include "effects/PoisonEffect.h"
#include "effects/StatEffect.h"

namespace zorvic::effects {

namespace {

platform::Color Times(platform::Color a, platform::Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

EffectLook EffectLook::Of(const std::vector<combat::IModifier*>& buffs) {
    EffectLook look;
    for (combat::IModifier* buff : buffs) {
        // A modifier of another kind matches none of these and leaves the look as it is.
        if (dynamic_cast<BashEffect*>(buff)) look.stunned = true;
        else if (dynamic_cast<BurnEffect*>(buff)) look.burning = true;
        else if (dynamic_cast<PoisonEffect*>(buff)) ++look.poisonStacks;
        else if (dynamic_cast<SlowEffect*>(buff)) look.slowed = true;
        else if (dynamic_cast<AttackDecreaseEffect*>(buff)) look.enfeebled = true;
    }
    if (look.poisonStacks > 0) {
        // One stack gives depth 0.7, a factor of 0.65 on red and 0.58 on blue; from three stacks
        // on the depth stays at 1.
        const float depth = std::min(1.0f, 0.55f + 0.15f * static_cast<float>(look.poisonStacks));
        look.tint = Times(look.tint, {1 - 0.5f * depth, 1, 1 - 0.6f * depth, 1});
    }
    if (look.slowed) look.tint = Times(look.tint, {0.6f, 0.75f, 1.25f, 1});
    if (look.enfeebled) look.tint = Times(look.tint, {0.8f, 0.7f, 0.9f, 1});
    if (look.burning) look.tint = Times(look.tint, {1.25f, 0.85f, 0.65f, 1});
    if (look.stunned) look.tint = Times(look.tint, {1.1f, 1.1f, 0.8f, 1});
    return look;
}

}  // namespace zorvic::effects
