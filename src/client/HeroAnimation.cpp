/*
 * Turns an Animator's current state into a pose and a time for the hero's rig. Of picks the state
 * that counts during a cross-fade, finds its pose by name or else by the integer parameter, then
 * rescales the clip's progress to the rig's own cycle with CycleLength. Nothing is kept between
 * calls.
 */
#include "client/HeroAnimation.h"

#include <array>
#include <utility>

#include "hero/HeroAnimationState.h"
#include "platform/animation/Animator.h"
#include "platform/base/Time.h"
#include "platform/scene/SceneObject.h"

namespace zorvic::client {

namespace {

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// A value the hero never sets stands idle rather than taking a pose by accident.
HeroPose PoseOf(int state) {
    switch (static_cast<hero::HeroAnimationState>(state)) {
        case hero::HeroAnimationState::Run:
            return HeroPose::Run;
        case hero::HeroAnimationState::Swing:
            return HeroPose::Swing;
        case hero::HeroAnimationState::Death:
            return HeroPose::Death;
        case hero::HeroAnimationState::Idle:
            break;
    }
    return HeroPose::Idle;
}

}  // namespace

std::optional<HeroPose> HeroAnimation::PoseNamed(std::string_view state) {
    // The first word found wins, so order matters: "RunAttack" gives Swing because "Attack" stands
    // before "Run". The match is case-sensitive and looks anywhere in the name.
    constexpr std::array<std::pair<std::string_view, HeroPose>, 8> kWords = {{{"Death", HeroPose::Death},
                                                                              {"Die", HeroPose::Death},
                                                                              {"Dead", HeroPose::Death},
                                                                              {"Attack", HeroPose::Swing},
                                                                              {"Swing", HeroPose::Swing},
                                                                              {"Run", HeroPose::Run},
                                                                              {"Walk", HeroPose::Run},
                                                                              {"Idle", HeroPose::Idle}}};
    for (const auto& [word, pose] : kWords) {
        if (Contains(state, word)) return pose;
    }
    return std::nullopt;
}

float HeroAnimation::CycleLength(HeroPose pose) {
    switch (pose) {
        case HeroPose::Run:
            // This and the idle length below must agree with HeroRig's own rates, 1.7 strides a
            // second and a breath of 2.4 seconds, or a looping clip would jump at its seam.
            return 1.0f / 1.7f;
        case HeroPose::Swing:
            return HeroRig::kSwingLength;
        case HeroPose::Death:
            return HeroRig::kDeathLength;
        case HeroPose::Idle:
            break;
    }
    return 2.4f;
}

HeroAnimation HeroAnimation::Of(const platform::SceneObject& object) {
    HeroAnimation result;
    // Without an animator or controller the hero idles on the global clock, so it still breathes.
    result.time = static_cast<float>(platform::Time::time);
    const platform::Animator* animator = object.GetBehaviourInParent<platform::Animator>();
    if (!animator || !animator->Controller()) return result;
    const platform::AnimatorController& controller = *animator->Controller();

    // One flag picks both name and clip time, so the time belongs to the state whose pose is
    // shown.
    const bool next = animator->IsInTransition() && animator->TransitionProgress() >= 0.5f;
    const std::string& state = next ? animator->NextStateName() : animator->CurrentStateName();
    const float clipTime = next ? animator->NextClipTime() : animator->ClipTime();

    std::optional<HeroPose> pose = PoseNamed(state);
    if (!pose && animator->HasParameter(hero::kHeroAnimationParameter)) {
        pose = PoseOf(animator->GetInteger(hero::kHeroAnimationParameter));
    }
    result.pose = pose.value_or(HeroPose::Idle);

    // The clip's progress through its length places the rig in its own cycle.
    float length = 1.0f;
    // If the state or its clip is not found, length stays 1 and the clip time counts as the
    // progress itself.
    if (const int index = controller.FindState(state); index >= 0) {
        const int clip = controller.states[static_cast<std::size_t>(index)].clip;
        if (clip >= 0) length = controller.clips[static_cast<std::size_t>(clip)].length;
    }
    // Halfway through a run clip of any length gives 0.5 / 1.7, about 0.29 seconds. A clip of no
    // length would divide by zero, so it holds the pose's start.
    result.time = length > 0.0f ? clipTime / length * CycleLength(result.pose) : 0.0f;
    return result;
}

}  // namespace zorvic::client
