/*
 * Builds tweens that read and write a Transform through getter and setter lambdas handed to the
 * runner, which returns a handle. The lambdas hold a raw Transform pointer, so each call also
 * passes a watch on the scene object's lifetime, and the core tests it before touching the target.
 * Moves and scales tween the value itself, while added, punched and shaken rotations tween Euler
 * offsets from zero and lay them on a rotation stored at the start.
 */
#include "platform/tween/TransformTweens.h"

#include <memory>

#include "platform/scene/SceneObject.h"

namespace zorvic::platform {

namespace {

// The watch follows the scene object, and the captured Transform pointer is only good for as long
// as that object lives.
LifetimeWatch WatchOf(Transform& transform) {
    return transform.GetSceneObject().lifetime.Watch();
}

// Drives one component of the world position and leaves the other two to whoever else writes them,
// so tweens on different axes can run together.
Tween Axis(TweenRunner& runner, Transform& transform, int axis, float end, float duration) {
    Transform* t = &transform;
    return runner.To<float>(
        WatchOf(transform), [t, axis] { return t->Position()[axis]; },
        [t, axis](float v) {
            // Read afresh on each step: with the position at (3, 5, 2), axis 1 and v 8 this writes
            // (3, 8, 2). A position kept from the start would undo other movement.
            Vector3 p = t->Position();
            p[axis] = v;
            t->SetPosition(p);
        },
        end, duration);
}

// Adds Euler angles to the rotation read when the tween starts.
Tween AxisAdd(TweenRunner& runner, Transform& transform, Vector3 degrees, float duration, bool local,
              bool world) {
    Transform* t = &transform;
    // Held by pointer so that what the getter stores reaches the setter, which is a separate
    // lambda.
    auto start = std::make_shared<Quaternion>(1.0f, 0.0f, 0.0f, 0.0f);
    return runner.To<Vector3>(
        WatchOf(transform),
        [t, start, local] {
            *start = local ? t->LocalRotation() : t->Rotation();
            // The tweened value is the added angle, so it starts at zero whatever the rotation is.
            return Vector3{0};
        },
        [t, start, local, world](Vector3 v) {
            // Applied to the stored start and not to the current rotation, so steps do not pile
            // up: halfway to 90 degrees v is 45, and the result is the start turned by 45.
            const Quaternion delta = Transform::FromEulerAngles(v);
            // The order decides the axes: delta on the left turns about the axes of the space the
            // start was read in, delta on the right about the object's own.
            const Quaternion r = world ? delta * *start : *start * delta;
            local ? t->SetLocalRotation(r) : t->SetRotation(r);
        },
        degrees, duration);
}

// Picks what is interpolated, since that decides the path: quaternions for Fast, Euler angles for
// FastBeyond360, an added offset for the axis modes. The local flag applies to reading and writing
// alike, so both stay in one space.
Tween Rotate(TweenRunner& runner, Transform& transform, Vector3 end, float duration, RotateMode mode,
             bool local) {
    Transform* t = &transform;
    switch (mode) {
        case RotateMode::FastBeyond360:
            // Euler components are blended as plain numbers, so going from 0 to 720 makes two full
            // turns; as quaternions both ends would be the same orientation.
            return runner.To<Vector3>(
                WatchOf(transform), [t, local] { return local ? t->LocalEulerAngles() : t->EulerAngles(); },
                [t, local](Vector3 v) { local ? t->SetLocalEulerAngles(v) : t->SetEulerAngles(v); }, end,
                duration);
        case RotateMode::LocalAxisAdd:
            return AxisAdd(runner, transform, end, duration, local, false);
        case RotateMode::WorldAxisAdd:
            return AxisAdd(runner, transform, end, duration, local, true);
        case RotateMode::Fast:
            break;
    }
    // Fast ends up here. The end becomes a quaternion up front, so whole turns in it are lost.
    return runner.To<Quaternion>(
        WatchOf(transform), [t, local] { return local ? t->LocalRotation() : t->Rotation(); },
        [t, local](Quaternion q) { local ? t->SetLocalRotation(q) : t->SetRotation(q); },
        Transform::FromEulerAngles(end), duration);
}

}  // namespace

Tween DoMove(TweenRunner& runner, Transform& transform, Vector3 end, float duration) {
    Transform* t = &transform;
    return runner.To<Vector3>(
        WatchOf(transform), [t] { return t->Position(); }, [t](Vector3 v) { t->SetPosition(v); }, end,
        duration);
}
Tween DoMoveX(TweenRunner& runner, Transform& transform, float end, float duration) {
    return Axis(runner, transform, 0, end, duration);
}
Tween DoMoveY(TweenRunner& runner, Transform& transform, float end, float duration) {
    return Axis(runner, transform, 1, end, duration);
}
Tween DoMoveZ(TweenRunner& runner, Transform& transform, float end, float duration) {
    return Axis(runner, transform, 2, end, duration);
}

Tween DoLocalMove(TweenRunner& runner, Transform& transform, Vector3 end, float duration) {
    Transform* t = &transform;
    return runner.To<Vector3>(
        WatchOf(transform), [t] { return t->LocalPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); },
        end, duration);
}

Tween DoJump(TweenRunner& runner, Transform& transform, Vector3 end, float power, int jumps, float duration) {
    Transform* t = &transform;
    return runner.Jump(
        WatchOf(transform), [t] { return t->Position(); }, [t](Vector3 v) { t->SetPosition(v); }, end, power,
        jumps, duration);
}

Tween DoScale(TweenRunner& runner, Transform& transform, Vector3 end, float duration) {
    Transform* t = &transform;
    return runner.To<Vector3>(
        WatchOf(transform), [t] { return t->LocalScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, end,
        duration);
}
Tween DoScale(TweenRunner& runner, Transform& transform, float end, float duration) {
    return DoScale(runner, transform, Vector3{end}, duration);
}

Tween DoRotate(TweenRunner& runner, Transform& transform, Vector3 endDegrees, float duration,
               RotateMode mode) {
    return Rotate(runner, transform, endDegrees, duration, mode, false);
}
Tween DoLocalRotate(TweenRunner& runner, Transform& transform, Vector3 endDegrees, float duration,
                    RotateMode mode) {
    return Rotate(runner, transform, endDegrees, duration, mode, true);
}
Tween DoRotateQuaternion(TweenRunner& runner, Transform& transform, Quaternion end, float duration) {
    Transform* t = &transform;
    return runner.To<Quaternion>(
        WatchOf(transform), [t] { return t->Rotation(); }, [t](Quaternion q) { t->SetRotation(q); }, end,
        duration);
}

// Works on the local position, so the punch is measured in the parent's space and goes along with
// a moving parent.
Tween DoPunchPosition(TweenRunner& runner, Transform& transform, Vector3 punch, float duration, int vibrato,
                      float elasticity) {
    Transform* t = &transform;
    return runner.Punch(
        WatchOf(transform), [t] { return t->LocalPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); },
        punch, duration, vibrato, elasticity);
}
Tween DoPunchScale(TweenRunner& runner, Transform& transform, Vector3 punch, float duration, int vibrato,
                   float elasticity) {
    Transform* t = &transform;
    return runner.Punch(
        WatchOf(transform), [t] { return t->LocalScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, punch,
        duration, vibrato, elasticity);
}
Tween DoPunchRotation(TweenRunner& runner, Transform& transform, Vector3 punch, float duration, int vibrato,
                      float elasticity) {
    Transform* t = &transform;
    // Same scheme as AxisAdd: the punched value is an angle offset starting from zero, and the
    // setter lays it on the rotation stored here.
    auto start = std::make_shared<Quaternion>(1.0f, 0.0f, 0.0f, 0.0f);
    return runner.Punch(
        WatchOf(transform),
        [t, start] {
            *start = t->LocalRotation();
            return Vector3{0};
        },
        [t, start](Vector3 v) { t->SetLocalRotation(*start * Transform::FromEulerAngles(v)); }, punch,
        duration, vibrato, elasticity);
}

Tween DoShakePosition(TweenRunner& runner, Transform& transform, float duration, Vector3 strength,
                      int vibrato, float randomness, bool fadeOut) {
    Transform* t = &transform;
    return runner.Shake(
        WatchOf(transform), [t] { return t->LocalPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); },
        strength, duration, vibrato, randomness, fadeOut);
}
Tween DoShakeScale(TweenRunner& runner, Transform& transform, float duration, Vector3 strength, int vibrato,
                   float randomness, bool fadeOut) {
    Transform* t = &transform;
    return runner.Shake(
        WatchOf(transform), [t] { return t->LocalScale(); }, [t](Vector3 v) { t->SetLocalScale(v); },
        strength, duration, vibrato, randomness, fadeOut);
}
Tween DoShakeRotation(TweenRunner& runner, Transform& transform, float duration, Vector3 strength,
                      int vibrato, float randomness, bool fadeOut) {
    Transform* t = &transform;
    // The shake wanders around zero and ends there, so the last step gives the stored rotation
    // back. Multiplied on the right, it turns about the object's own axes.
    auto start = std::make_shared<Quaternion>(1.0f, 0.0f, 0.0f, 0.0f);
    return runner.Shake(
        WatchOf(transform),
        [t, start] {
            *start = t->LocalRotation();
            return Vector3{0};
        },
        [t, start](Vector3 v) { t->SetLocalRotation(*start * Transform::FromEulerAngles(v)); }, strength,
        duration, vibrato, randomness, fadeOut);
}

}  // namespace zorvic::platform
