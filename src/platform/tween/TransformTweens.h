// Tweens of a scene object's Transform, made on a TweenRunner. Each watches the
// object's lifetime, so destroying the object kills its tweens. World-space
// calls (DoMove, DoRotate, DoJump) keep working when the object is reparented.
#pragma once

#include "platform/base/Math.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenRunner.h"

namespace zorvic::platform {

enum class RotateMode {
    Fast,           // shortest way to the end rotation
    FastBeyond360,  // every Euler angle from its current value to the end value, full turns included
    LocalAxisAdd,   // adds the Euler angles about the object's own axes
    WorldAxisAdd,   // adds the Euler angles about the world axes
};

Tween DoMove(TweenRunner& runner, Transform& transform, Vector3 end, float duration);
Tween DoMoveX(TweenRunner& runner, Transform& transform, float end, float duration);
Tween DoMoveY(TweenRunner& runner, Transform& transform, float end, float duration);
Tween DoMoveZ(TweenRunner& runner, Transform& transform, float end, float duration);
Tween DoLocalMove(TweenRunner& runner, Transform& transform, Vector3 end, float duration);
Tween DoJump(TweenRunner& runner, Transform& transform, Vector3 end, float power, int jumps, float duration);
Tween DoScale(TweenRunner& runner, Transform& transform, Vector3 end, float duration);
Tween DoScale(TweenRunner& runner, Transform& transform, float end, float duration);
Tween DoRotate(TweenRunner& runner, Transform& transform, Vector3 endDegrees, float duration,
               RotateMode mode = RotateMode::Fast);
Tween DoLocalRotate(TweenRunner& runner, Transform& transform, Vector3 endDegrees, float duration,
                    RotateMode mode = RotateMode::Fast);
Tween DoRotateQuaternion(TweenRunner& runner, Transform& transform, Quaternion end, float duration);
Tween DoPunchPosition(TweenRunner& runner, Transform& transform, Vector3 punch, float duration,
                      int vibrato = 10, float elasticity = 1);
Tween DoPunchScale(TweenRunner& runner, Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                   float elasticity = 1);
// Punches the local Euler angles.
Tween DoPunchRotation(TweenRunner& runner, Transform& transform, Vector3 punch, float duration,
                      int vibrato = 10, float elasticity = 1);
Tween DoShakePosition(TweenRunner& runner, Transform& transform, float duration, Vector3 strength,
                      int vibrato = 10, float randomness = 90, bool fadeOut = true);
Tween DoShakeScale(TweenRunner& runner, Transform& transform, float duration, Vector3 strength,
                   int vibrato = 10, float randomness = 90, bool fadeOut = true);
Tween DoShakeRotation(TweenRunner& runner, Transform& transform, float duration, Vector3 strength,
                      int vibrato = 10, float randomness = 90, bool fadeOut = true);

}  // namespace zorvic::platform
