// GameLoop: one frame of the game, the same for the headless runner and the
// window. Frame(delta) does, in order:
//   1. Time::BeginFrame(delta)
//   2. scene operations move on (SceneManager::Update)
//   3. first frames of new objects (SceneManager::RunFirstFrames)
//   4. Input steps (the client's or the script's joystick)
//   5. Triggers steps (trigger zones)
//   6. update systems of every registered Systems set, then Update steps
//   7. late-update systems, then LateUpdate steps
//   8. Animation steps (navigation agents, animators)
//   9. routines (Routines::Tick), then tweens, then Routines steps
//  10. EndOfFrame steps (save flush), then destroyed objects are removed
// The client draws after Frame returns.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <vector>

#include "platform/base/Event.h"

namespace zorvic::platform {

class Routines;
class SceneManager;
class Systems;
class TweenRunner;

class GameLoop {
public:
    enum class Phase { Input, Triggers, Update, LateUpdate, Animation, Routines, EndOfFrame };

    GameLoop(SceneManager& scenes, Routines& routines, TweenRunner& tweens);
    GameLoop(const GameLoop&) = delete;
    GameLoop& operator=(const GameLoop&) = delete;

    void Frame(float unscaledDeltaTime);

    // The step runs every frame in its phase while the subscription lasts.
    Subscription AddStep(Phase phase, std::function<void()> step);

    // A set of systems to run every frame, in the order the sets were added.
    void AddSystems(Systems& systems);
    void RemoveSystems(Systems& systems);
    std::size_t SystemsCount() const;

    SceneManager& Scenes() const { return *scenes_; }
    Routines& GetRoutines() const { return *routines_; }
    TweenRunner& Tweens() const { return *tweens_; }

private:
    SceneManager* scenes_;
    Routines* routines_;
    TweenRunner* tweens_;
    std::array<Event<>, 7> steps_;
    std::vector<Systems*> systems_;
    bool runningSystems_ = false;
};

}  // namespace zorvic::platform
