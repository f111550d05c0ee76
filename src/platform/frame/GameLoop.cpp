/*
 * Drives a frame in a fixed order: time, scenes, input and trigger steps, systems, animation,
 * routines and tweens, and last the flush of destroyed objects. Systems sets are held by plain
 * pointer, so an owner must call RemoveSystems before its set dies.
 */
#include "platform/frame/GameLoop.h"

#include <algorithm>

#include "platform/base/Time.h"
#include "platform/ecs/Systems.h"
#include "platform/routines/Routines.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenRunner.h"

namespace zorvic::platform {

GameLoop::GameLoop(SceneManager& scenes, Routines& routines, TweenRunner& tweens)
    : scenes_(&scenes), routines_(&routines), tweens_(&tweens) {}

Subscription GameLoop::AddStep(Phase phase, std::function<void()> step) {
    return steps_[static_cast<std::size_t>(phase)].Subscribe(std::move(step));
}

void GameLoop::AddSystems(Systems& systems) {
    if (std::find(systems_.begin(), systems_.end(), &systems) == systems_.end()) systems_.push_back(&systems);
}

void GameLoop::RemoveSystems(Systems& systems) {
    const auto it = std::find(systems_.begin(), systems_.end(), &systems);
    if (it == systems_.end()) return;
    // Erasing mid-pass would shift the later entries: with i at 1, dropping slot 1 moves slot 2
    // into it, and the next step to 2 would miss that set.
    if (runningSystems_) {
        *it = nullptr;  // dropped after the pass
    } else {
        systems_.erase(it);
    }
}

std::size_t GameLoop::SystemsCount() const {
    return static_cast<std::size_t>(
        std::count_if(systems_.begin(), systems_.end(), [](auto* s) { return s; }));
}

void GameLoop::Frame(float unscaledDeltaTime) {
    const auto raise = [this](Phase phase) { steps_[static_cast<std::size_t>(phase)].Invoke(); };
    Time::BeginFrame(unscaledDeltaTime);
    scenes_->Update();
    scenes_->RunFirstFrames();
    raise(Phase::Input);
    raise(Phase::Triggers);

    // One copy serves both passes, while the tweens below read Time again.
    const float deltaTime = Time::deltaTime;
    runningSystems_ = true;
    for (std::size_t i = 0; i < systems_.size(); ++i) {
        if (systems_[i]) systems_[i]->Update(deltaTime);
    }
    raise(Phase::Update);
    for (std::size_t i = 0; i < systems_.size(); ++i) {
        if (systems_[i]) systems_[i]->LateUpdate(deltaTime);
    }
    runningSystems_ = false;
    // The flag also covers the Update steps between the passes, so sets removed there are nulled
    // and dropped here.
    std::erase(systems_, nullptr);
    raise(Phase::LateUpdate);
    raise(Phase::Animation);

    routines_->Tick();
    tweens_->Update(Time::deltaTime, Time::unscaledDeltaTime);
    raise(Phase::Routines);

    raise(Phase::EndOfFrame);
    scenes_->FlushDestroyed();
}

}  // namespace zorvic::platform
