/*
 * Runs the start-up loads and the later scene swaps. Two paths run side by side at start-up:
 * LoadingRoutine fills the bar, while OnSceneLoaded reacts to finished scenes. They meet in
 * barShown_ and hidePending_, so whichever comes last hides the loading window. currentScene names
 * the scene that the next Load will unload.
 */
#include "core/LevelLoader.h"

#include <algorithm>

#include "core/ILoadingView.h"
#include "platform/base/Service.h"
#include "platform/base/Time.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Log.h"

namespace zorvic::core {

using platform::Service;
using platform::Time;
using platform::WaitForSeconds;

namespace {

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

}  // namespace

void LevelLoader::ReadFields(platform::FieldReader& reader) {
    reader.ReadScene("mainScene", mainScene);
    reader.ReadScene("worldScene", worldScene);
    reader.ReadScene("ladderDungeonScene", ladderDungeonScene);
}

void LevelLoader::OnCreate() {
    Service<LevelLoader>::Set(this);
}

void LevelLoader::OnFirstFrame() {
    loadLevelWindow = Service<ILoadingView>::Find();
    scenes_ = Service<platform::SceneManager>::Find();
    if (!scenes_) return;
    // Subscribed before the routine starts, so that no scene it loads can finish unheard.
    sceneLoaded_ = scenes_->sceneLoaded.Subscribe([this](platform::Scene& scene) { OnSceneLoaded(scene); });
    StartRoutine(LoadingRoutine());
}

void LevelLoader::OnDestroy() {
    sceneLoaded_.Reset();
    OnGameLoaded.Clear();
    Service<LevelLoader>::Unset(this);
}

float LevelLoader::MeanProgress() const {
    // With nothing to wait for, the work counts as done; this also avoids dividing by zero.
    if (asyncOperations.empty()) return 1.0f;
    float sum = 0.0f;
    for (const auto& operation : asyncOperations) sum += operation->progress;
    return sum / static_cast<float>(asyncOperations.size());
}

platform::Routine LevelLoader::LoadingRoutine() {
    auto mainLoad = scenes_->LoadSceneAsync(mainScene);
    // The world follows the main scene; nothing here waits for it.
    mainLoad->completed.Add([this] { scenes_->LoadSceneAsync(worldScene); });
    // Only the main scene's load counts towards the bar. currentScene is set to the world ahead of
    // its load, so a later Load knows what to unload.
    asyncOperations = {mainLoad};
    currentScene = worldScene;

    // The splash screen is asked about before each step, and there is always a step.
    for (;;) {
        const bool finished = scenes_->IsSplashScreenFinished();
        co_await WaitForSeconds{kStep};
        if (finished) break;
    }

    // Measured from the end of the splash screen, so time spent on the splash does not count
    // towards MIN_TIME.
    const double t0 = Time::time;
    float progress = MeanProgress();
    while (progress < 0.9f || (Time::time - t0) < MIN_TIME) {
        const float elapsed = Clamp01(static_cast<float>(Time::time - t0));
        // Load progress of 0.9 counts as full, and the first second scales the bar so that a fast
        // load still fills gradually: progress 0.45 after half a second shows 0.45 / 0.9 * 0.5 =
        // 0.25.
        if (loadLevelWindow) loadLevelWindow->Refresh(Clamp01(progress / 0.9f * elapsed));
        progress = MeanProgress();
        co_await WaitForSeconds{kStep};
    }
    if (loadLevelWindow) loadLevelWindow->Refresh(Clamp01(progress / 0.9f));
    barShown_ = true;
    if (hidePending_ && loadLevelWindow) loadLevelWindow->Hide();

    // Walks a copy, because Load may clear and refill asyncOperations while this routine is
    // suspended.
    for (const auto& operation : std::vector(asyncOperations)) {
        while (!operation->isDone) co_await WaitForSeconds{kStep};
    }
    Loaded.Invoke();
}

void LevelLoader::OnSceneLoaded(platform::Scene& scene) {
    platform::Log::Warning("Loaded scene: " + scene.Name() + " at path: " + worldScene.path);
    // Scenes whose name does not occur in the world's path stop here, without touching the window
    // or raising OnGameLoaded.
    if (worldScene.path.find(scene.Name()) == std::string::npos) return;
    scenes_->SetActiveScene(scenes_->GetSceneByName(mainScene.name));
    // A world faster than the bar waits for it: the bar always gets its second.
    if (barShown_) {
        if (loadLevelWindow) loadLevelWindow->Hide();
    } else {
        hidePending_ = true;
    }
    OnGameLoaded.Invoke();
}

void LevelLoader::Load(const platform::SceneReference& scene) {
    if (!scenes_) return;
    asyncOperations.clear();
    // The unload must be asked for while currentScene still names the outgoing scene; it is
    // overwritten below without waiting for either operation.
    asyncOperations.push_back(scenes_->UnloadSceneAsync(currentScene.name));
    asyncOperations.push_back(scenes_->LoadSceneAsync(scene));
    currentScene = scene;
}

}  // namespace zorvic::core
