/*
 * Moves an effect through its life: Join puts it on a target, Leave takes it off and returns it to
 * its pool, and Discard returns one that never joined. The particle object is tracked by pointer
 * and lifetime watch together, since it can be destroyed from elsewhere.
 */
#include "effects/ATimedEffect.h"

#include <algorithm>
#include <cmath>

#include "effects/CarriesEffectsMarker.h"
#include "effects/EffectPool.h"
#include "platform/scene/ParticleEffect.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace zorvic::effects {

namespace {

// Long enough to outlast any effect; the effect takes its look away itself.
constexpr float kParticleSeconds = 1e6f;

}  // namespace

platform::SceneObject* ATimedEffect::fx() const {
    // The watch is asked first, so a particle object that is already gone is reported as null.
    return particleAlive_ ? particleInstance_ : nullptr;
}

// Only changes what is tracked; the earlier object is not destroyed, which is why ShowParticles
// calls HideParticles first.
void ATimedEffect::SetFx(platform::SceneObject* effect) {
    particleInstance_ = effect;
    particleAlive_ = effect ? effect->WatchLifetime() : platform::LifetimeWatch{};
}

void ATimedEffect::Discard() {
    // A joined effect has to go through Leave, and one already given back must not be released
    // twice.
    if (joined_ || !inUse_) return;
    buffable = nullptr;
    if (pool_) pool_->Release(*this);
}

void ATimedEffect::Join(combat::IBuffable& target) {
    buffable = &target;
    // Lets TargetAlive answer later without touching the target, which may be gone by then.
    targetAlive_ = target.Transform().GetSceneObject().WatchLifetime();
    joined_ = true;
    target.Buffs().push_back(this);
    MarkCarryingEffects(target);
}

void ATimedEffect::Leave(combat::IBuffable& target) {
    HideParticles();
    auto& buffs = target.Buffs();
    if (const auto it = std::find(buffs.begin(), buffs.end(), this); it != buffs.end()) buffs.erase(it);
    joined_ = false;
    buffable = nullptr;
    targetAlive_ = {};
    // Comes last because the pool may hand the effect out again, so nothing of the old target may
    // remain in it.
    if (pool_ && inUse_) pool_->Release(*this);
}

void ATimedEffect::ShowParticles(combat::IBuffable& target, const std::string& particles,
                                 const platform::Vector3& localPosition) {
    HideParticles();
    platform::Transform& body = BodyOf(target);
    platform::ParticleEffect* effect =
        platform::ParticleEffect::Play(body.GetSceneObject().GetScene(), particles, localPosition,
                                       platform::Quaternion{1, 0, 0, 0}, kParticleSeconds, &body);
    SetFx(effect ? &effect->GetSceneObject() : nullptr);
}

void ATimedEffect::HideParticles() {
    if (platform::SceneObject* shown = fx()) shown->Destroy();
    SetFx(nullptr);
}

platform::Transform& BodyOf(combat::IBuffable& target) {
    if (platform::SceneObject* body = target.SkinnedMeshRenderer()) return body->transform;
    return target.Transform();
}

platform::Vector3 BodySize(combat::IBuffable& target) {
    // Absolute values keep the size positive for mirrored bodies. A scale of (1, 2, 1) gives a
    // height of 2.4.
    const platform::Vector3 scale = target.Transform().LossyScale();
    return {std::abs(scale.x), 1.2f * std::abs(scale.y), std::abs(scale.z)};
}

platform::Vector3 BodyCentre(combat::IBuffable& target) {
    // Half the height is added because the position is at the feet: with a height of 2.4 the
    // centre is 1.2 above it.
    return BodyOf(target).Position() + platform::Vector3(0, 0.5f * BodySize(target).y, 0);
}

}  // namespace zorvic::effects
