// ATimedEffect: the base of the effects proper, which sit in a target's Buffs
// for a while (stun, stun immunity, burning, poison, slow, weakening). Each is
// handed out by an EffectPool of the carrier that made it and goes back there
// when removed, so effects are reused rather than made on every hit; the pool
// removes what is still on a living target when it goes.
//
// It shows its look as a particle object (by name) on the target's body while
// it lasts.
#pragma once

#include <string>

#include "combat/IBuffable.h"
#include "combat/IModifier.h"
#include "combat/ITimedEffect.h"
#include "platform/base/Lifetime.h"
#include "platform/base/Math.h"

namespace zorvic::platform {
class SceneObject;
class Transform;
}  // namespace zorvic::platform

namespace zorvic::effects {

class IEffectPool;

class ATimedEffect : public combat::IModifier, public combat::ITimedEffect {
public:
    ~ATimedEffect() override = default;

    // Seconds left.
    float duration = 0;
    combat::IBuffable* buffable = nullptr;

    using combat::IModifier::Process;
    // ITimedEffect.
    platform::SceneObject* fx() const override;
    void SetFx(platform::SceneObject* effect) override;
    float CurrentDuration() const override { return duration; }
    void Process(combat::IDamagable&, float deltaTime) override { Process(deltaTime); }

    // In a target's Buffs now.
    bool Joined() const { return joined_; }
    // Handed out by its pool and not given back yet.
    bool InUse() const { return inUse_; }
    bool TargetAlive() const { return joined_ && targetAlive_.Alive(); }
    // Back to the pool without ever joining a target (a refused effect).
    void Discard();

protected:
    // Into the target's Buffs (last).
    void Join(combat::IBuffable& target);
    // Out of the target's Buffs, the look gone, back to the pool.
    void Leave(combat::IBuffable& target);
    // Counts the time down; true once it has run out.
    bool CountDown(float deltaTime) {
        duration -= deltaTime;
        return duration <= 0;
    }
    // The look, named `particles`, as a child of the target's body (local
    // position and rotation); nothing for an empty name.
    void ShowParticles(combat::IBuffable& target, const std::string& particles,
                       const platform::Vector3& localPosition = platform::Vector3(0));
    void HideParticles();

private:
    template <class T>
    friend class EffectPool;

    IEffectPool* pool_ = nullptr;
    bool inUse_ = false;
    bool joined_ = false;
    platform::LifetimeWatch targetAlive_;
    platform::SceneObject* particleInstance_ = nullptr;
    platform::LifetimeWatch particleAlive_;
};

// The body an effect shows on: the target's body mesh, else its own object.
platform::Transform& BodyOf(combat::IBuffable& target);
// The middle of the target's body and its extent (height, width, depth): the
// mesh stands on its origin and is about 1.2 body heights tall.
platform::Vector3 BodyCentre(combat::IBuffable& target);
platform::Vector3 BodySize(combat::IBuffable& target);

}  // namespace zorvic::effects
