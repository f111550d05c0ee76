/*
 * Plays an effect as an object of its own: Play creates and places it and records the start time,
 * and its first frame starts a routine that waits for the duration and then destroys the object.
 */
#include "platform/scene/ParticleEffect.h"

#include "platform/base/Time.h"
#include "platform/routines/Routines.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace zorvic::platform {

namespace {

Routine DestroyAfter(SceneObject& object, float seconds) {
    co_await WaitForSeconds{seconds};
    object.Destroy();
}

}  // namespace

ParticleEffect* ParticleEffect::Play(Scene& scene, const std::string& effect, const Vector3& position,
                                     const Quaternion& rotation, float duration, Transform* parent) {
    // An empty name means no effect, so callers have to expect null.
    if (effect.empty()) return nullptr;
    SceneObject& object = scene.CreateObject(effect, parent);
    // Both are local values: relative to the parent when one is given.
    object.transform.SetLocalPosition(position);
    object.transform.SetLocalRotation(rotation);
    auto& particles = object.AddBehaviour<ParticleEffect>();
    particles.effect = effect;
    particles.duration = duration;
    particles.startedAt = Time::time;
    return &particles;
}

void ParticleEffect::OnFirstFrame() {
    // Without a routine runner (a bare test scene) the effect simply stays.
    StartRoutine(DestroyAfter(GetSceneObject(), duration));
}

}  // namespace zorvic::platform
