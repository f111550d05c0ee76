/*
 * Puts a stun on a target and lifts it again. Apply grants the immunity, idles the state machine,
 * sets the stunned flag, shows the particles and freezes the animator; Remove restores the
 * animator and the flag before it leaves the target.
 */
#include "effects/BashEffect.h"

#include <algorithm>

#include "combat/IStateController.h"
#include "effects/ACarrier.h"
#include "effects/BashImmune.h"
#include "effects/IEffectTarget.h"
#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace zorvic::effects {

void BashEffect::Apply(combat::IBuffable& target) {
    if (FirstBuff<BashImmune>(target) || !immunes_) return;
    BashImmune& immune = immunes_->Take();
    immune.duration = kImmuneSeconds;
    target.ApplyBuff(immune);
    // The pool's search for orphans passes over effects that never joined, so an immunity the
    // target did not take has to be given up here.
    if (!immune.Joined()) immune.Discard();
    if (combat::IStateController* machine = target.StateController()) machine->ChangeState(combat::StateType::Idle);
    if (auto* stunnable = dynamic_cast<IEffectTarget*>(&target)) stunnable->SetBashed(true);
    if (!particles.empty()) {
        const platform::Vector3 size = BodySize(target);
        const platform::Vector3 above =
            target.Transform().Position() + platform::Vector3(0, size.y * 0.9f + 1, 0);
        ShowParticles(target, particles);
        if (platform::SceneObject* shown = fx()) {
            shown->transform.SetParent(&target.Transform(), false);
            shown->transform.SetPosition(above);
            shown->transform.SetLocalEulerAngles(platform::Vector3(-90, 0, 0));
            // The mean width counts as at least 1.3: a 1 by 1 body gives 0.39, a 2 by 4 body 0.9.
            shown->transform.SetLocalScale(platform::Vector3(std::max(1.3f, (size.x + size.z) / 2) * 0.3f));
        }
    }
    Join(target);
    if (platform::Animator* animator = target.Animator()) animator->speed = 0;
}

void BashEffect::Remove(combat::IBuffable& target) {
    if (platform::Animator* animator = target.Animator()) animator->speed = 1;
    if (auto* stunnable = dynamic_cast<IEffectTarget*>(&target)) stunnable->SetBashed(false);
    Leave(target);
}

}  // namespace zorvic::effects
