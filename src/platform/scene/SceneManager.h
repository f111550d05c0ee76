// SceneManager: the loaded scenes, loading and unloading them additively over
// several frames, the active scene, and objects made from templates at run time.
//
// Operations run one after another in the order asked. A load reads and checks
// the scene file in its first step, builds up to objectsPerFrame objects a
// frame (their fields read, none of their hooks run), then in one step
// resolves references, adds the scene, runs every OnCreate of the scene and
// raises sceneLoaded; the new objects get their first frame in that same
// frame. Bad data fails the load with one DataError (Error()); nothing of the
// scene stays behind.
//
// Scene file: {"objects": [object descriptions]} (see ObjectBuilder). A scene
// is named after its file: "scenes/world.json" is "world".
//
// Update, RunFirstFrames and FlushDestroyed are called by the game loop.
#pragma once

#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/DataError.h"
#include "platform/base/Event.h"
#include "platform/base/Math.h"
#include "platform/scene/AsyncOperation.h"
#include "platform/scene/Fwd.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneReference.h"

namespace zorvic::platform {

class BehaviourRegistry;
class ObjectBuilder;

class SceneManager {
public:
    SceneManager(std::filesystem::path dataDir, BehaviourRegistry& behaviours);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    static SceneReference ReferenceTo(std::string_view name) {
        return {std::string(name), "scenes/" + std::string(name) + ".json"};
    }

    std::shared_ptr<AsyncOperation> LoadSceneAsync(const SceneReference& scene);
    std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
    // Loads at once (the start scene at boot). nullptr when the data is bad
    // (Error() says why).
    Scene* LoadScene(const SceneReference& scene);

    Scene* GetActiveScene() const { return active_; }
    // New objects are made in the active scene. False for a scene not loaded.
    bool SetActiveScene(Scene* scene);
    Scene* GetSceneByName(std::string_view name) const;
    std::vector<Scene*> LoadedScenes() const;
    // The same into a list the caller keeps, for callers that ask every frame.
    void LoadedScenes(std::vector<Scene*>& loaded) const;
    bool IsBusy() const { return !operations_.empty(); }

    // A template made at run time in the parent's scene, or the active one.
    // Throws DataError for a template that is unknown or does not build.
    SceneObject& Instantiate(const std::string& templateName, Transform* parent = nullptr);
    SceneObject& Instantiate(const std::string& templateName, const Vector3& position,
                             const Quaternion& rotation, Transform* parent = nullptr);

    Event<Scene&> sceneLoaded;
    Event<Scene&> sceneUnloaded;

    // The platform's start-up splash screen, shown for this many real seconds
    // (none headless).
    double splashScreenSeconds = 0.0;
    bool IsSplashScreenFinished() const;

    int objectsPerFrame = 200;

    void Update();
    void RunFirstFrames();
    void FlushDestroyed();
    void UnloadAll();

    // The first load that failed, if any.
    const std::optional<DataError>& Error() const { return error_; }
    TemplateLibrary& Templates() { return *templates_; }
    BehaviourRegistry& Behaviours() { return *behaviours_; }

private:
    struct Operation;

    void Step(Operation& operation);
    void StepLoad(Operation& operation);
    void StepUnload(Operation& operation);
    void Finish(Operation& operation);
    void Fail(Operation& operation, const DataError& error);
    SceneObject& Make(const std::string& templateName, Transform* parent, const Vector3* position,
                      const Quaternion* rotation);

    std::unique_ptr<TemplateLibrary> templates_;  // behind a pointer: its JSON stays out of this header
    BehaviourRegistry* behaviours_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* active_ = nullptr;
    std::deque<std::unique_ptr<Operation>> operations_;
    std::optional<DataError> error_;
};

}  // namespace zorvic::platform
