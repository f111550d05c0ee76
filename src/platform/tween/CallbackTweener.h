// CallbackTweener: a tween that moves nothing; a delayed call is one whose
// onComplete runs when its duration has passed.
#pragma once

#include "platform/tween/TweenCore.h"

namespace zorvic::platform {

class CallbackTweener : public TweenCore {
protected:
    void Apply(float, int, bool) override {}
};

}  // namespace zorvic::platform
