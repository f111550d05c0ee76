// LevelLoader: brings the game up from the start scene and switches the scene
// that plays the world's role.
//
// On its first frame it starts the loading routine: the main scene loads, then
// the world scene (not waited for); the loading window shows progress for at
// least MIN_TIME seconds after the splash screen, reaching 100 % only when the
// main scene is done. Every scene load is logged; when the world scene has
// loaded (its path holds the loaded scene's name) the main scene becomes the
// active one, the loading window goes and OnGameLoaded is raised, again every
// time the world comes back. A world that loads before the bar has had its
// second leaves the window up until the bar is full. Load(scene) swaps the world-role scene (the ladder
// dungeon and back) without a loading screen.
#pragma once

#include <memory>
#include <vector>

#include "platform/base/Event.h"
#include "platform/routines/Routine.h"
#include "platform/scene/AsyncOperation.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fwd.h"
#include "platform/scene/SceneReference.h"

namespace zorvic::platform {
class Scene;
class SceneManager;
}  // namespace zorvic::platform

namespace zorvic::core {

class ILoadingView;

class LevelLoader : public platform::Behaviour {
public:
    static constexpr float MIN_TIME = 1.0f;
    // The loading routine's step.
    static constexpr float kStep = 0.016f;

    // Raised each time the world scene has finished loading. Emptied when the
    // loader goes, so one run's subscribers never hear the next run.
    static inline platform::Event<> OnGameLoaded;

    platform::SceneReference mainScene;
    platform::SceneReference worldScene;
    platform::SceneReference ladderDungeonScene;
    platform::SceneReference currentScene;
    std::vector<std::shared_ptr<platform::AsyncOperation>> asyncOperations;
    ILoadingView* loadLevelWindow = nullptr;
    platform::Event<> Loaded;

    void ReadFields(platform::FieldReader& reader);

    void Load(const platform::SceneReference& scene);

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    platform::Routine LoadingRoutine();
    void OnSceneLoaded(platform::Scene& scene);
    float MeanProgress() const;

    platform::SceneManager* scenes_ = nullptr;
    bool barShown_ = false;
    bool hidePending_ = false;
    platform::Subscription sceneLoaded_;
};

}  // namespace zorvic::core
