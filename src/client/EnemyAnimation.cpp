/*
 * Takes a fresh snapshot of how to draw one enemy, keeping nothing between calls. The clock and
 * the hit flash are filled in first, so they are valid even when a missing Animator or controller
 * leaves the pose idle at progress 0.
 */
#include "client/EnemyAnimation.h"

#include <algorithm>
#include <cmath>

#include "enemies/Enemy.h"
#include "platform/animation/Animator.h"
#include "platform/base/Time.h"
#include "platform/scene/SceneObject.h"

namespace zorvic::client {

EnemyAnimation EnemyAnimation::Of(const platform::SceneObject& body) {
    EnemyAnimation result;
    result.time = static_cast<float>(platform::Time::time);
    if (const auto* enemy = body.GetBehaviourInParent<enemies::Enemy>())
        result.flash = std::clamp(enemy->hitFlash / enemies::Enemy::kHitFlashSeconds, 0.0f, 1.0f);
    const platform::Animator* animator = body.GetBehaviourInParent<platform::Animator>();
    if (!animator || !animator->Controller()) return result;
    const platform::AnimatorController& controller = *animator->Controller();

    // The pose switches at the midpoint instead of blending: progress 0.49 still shows the current
    // state, 0.5 the next.
    const bool next = animator->IsInTransition() && animator->TransitionProgress() >= 0.5f;
    const std::string& state = next ? animator->NextStateName() : animator->CurrentStateName();
    const float clipTime = next ? animator->NextClipTime() : animator->ClipTime();
    result.pose = EnemyRig::PoseNamed(state).value_or(EnemyPose::Idle);

    float length = 0.0f;
    bool loop = false;
    if (const int index = controller.FindState(state); index >= 0) {
        const int clip = controller.states[static_cast<std::size_t>(index)].clip;
        if (clip >= 0) {
            length = controller.clips[static_cast<std::size_t>(clip)].length;
            loop = controller.clips[static_cast<std::size_t>(clip)].loop;
        }
    }
    // A missing state, clip or length leaves progress at 0 and avoids dividing by zero.
    if (length > 0.0f) {
        // At 2.25 s a looping 1 s clip is at 0.25, while a single-shot one holds at 1.
        const float t = loop ? std::fmod(std::max(clipTime, 0.0f), length) : std::clamp(clipTime, 0.0f, length);
        result.progress = t / length;
    }
    if (result.pose == EnemyPose::Death)
        result.alpha = 1.0f - std::clamp((result.progress - kFadeFrom) / (1.0f - kFadeFrom), 0.0f, 1.0f);
    return result;
}

}  // namespace zorvic::client
