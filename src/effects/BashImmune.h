// BashImmune: no new stun takes hold on the target while it lasts (3 s from
// the start of a stun).
#pragma once

#include "effects/ATimedEffect.h"

namespace zorvic::effects {

class BashImmune final : public ATimedEffect {
public:
    void Apply(combat::IBuffable& target) override { Join(target); }
    void Process(float deltaTime) override {
        if (CountDown(deltaTime) && buffable) Remove(*buffable);
    }
    void Remove(combat::IBuffable& target) override { Leave(target); }
};

}  // namespace zorvic::effects
