// Vector3Tweener: what the vector-moving tween kinds (punch, shake, jump)
// share: the value's getter and setter and its start, read when the tween
// first plays (after its delay).
#pragma once

#include <functional>

#include "platform/base/Math.h"
#include "platform/tween/TweenCore.h"

namespace zorvic::platform {

class Vector3Tweener : public TweenCore {
public:
    std::function<Vector3()> getter;
    std::function<void(Vector3)> setter;

    Vector3 start{0};

protected:
    bool Startup() override {
        start = getter ? getter() : Vector3{0};
        return true;
    }
    void SetValue(const Vector3& value) {
        if (setter) setter(value);
    }
};

}  // namespace zorvic::platform
