/*
 * Loads and unloads scenes in small steps and builds objects from templates. Requests wait in
 * operations_, and each Update gives one step to the front one, so a later request starts only
 * when the earlier ones are done. A load keeps its half-built scene inside its Operation; Finish
 * moves it into scenes_, where lookups can find it, and Fail drops it. Scene loads and Instantiate
 * follow the same order: build the objects, resolve references, then run the creation hooks.
 * LoadScene drives the same steps in a loop without using the queue.
 */
#include "platform/scene/SceneManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/base/Time.h"
#include "platform/scene/BehaviourRegistry.h"
#include "platform/scene/ObjectBuilder.h"
#include "platform/scene/TemplateLibrary.h"

namespace zorvic::platform {

// One queued request. For a load, stage 0 reads and checks the file, 1 builds entries over as many
// steps as needed, and 2 resolves references and finishes; an unload takes a single step and
// ignores the stage. The builder is declared after the scene it builds into, so it is destroyed
// first.
struct SceneManager::Operation {
    enum class Kind { Load, Unload };
    Kind kind;
    SceneReference scene;
    std::shared_ptr<AsyncOperation> handle = std::make_shared<AsyncOperation>();
    int stage = 0;
    std::string file;
    nlohmann::json document;
    std::unique_ptr<Scene> building;
    std::unique_ptr<ObjectBuilder> builder;
    std::vector<SceneObject*> roots;
    std::size_t next = 0;
};

SceneManager::SceneManager(std::filesystem::path dataDir, BehaviourRegistry& behaviours)
    : templates_(std::make_unique<TemplateLibrary>(std::move(dataDir))), behaviours_(&behaviours) {}

SceneManager::~SceneManager() {
    // Drops half-built scenes before the loaded ones are torn down. Handles of operations still
    // queued are not marked done.
    operations_.clear();
    UnloadAll();
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const SceneReference& scene) {
    auto operation = std::make_unique<Operation>();
    operation->kind = Operation::Kind::Load;
    operation->scene = scene;
    // Taken before the operation is moved into the queue, as the local pointer is null afterwards.
    auto handle = operation->handle;
    operations_.push_back(std::move(operation));
    return handle;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    auto operation = std::make_unique<Operation>();
    operation->kind = Operation::Kind::Unload;
    // An unload finds its scene by name only; the path that comes with the reference goes unread.
    operation->scene = ReferenceTo(name);
    auto handle = operation->handle;
    operations_.push_back(std::move(operation));
    return handle;
}

// Runs every step before returning, ahead of operations already queued, which stay as they are.
// The loop ends on bad data too, because Fail also sets isDone.
Scene* SceneManager::LoadScene(const SceneReference& scene) {
    Operation operation;
    operation.kind = Operation::Kind::Load;
    operation.scene = scene;
    while (!operation.handle->isDone) Step(operation);
    return operation.handle->error ? nullptr : GetSceneByName(scene.name);
}

// Compares pointers, so null or a scene still being built returns false and leaves the active
// scene unchanged.
bool SceneManager::SetActiveScene(Scene* scene) {
    for (const auto& loaded : scenes_) {
        if (loaded.get() == scene) {
            active_ = scene;
            return true;
        }
    }
    return false;
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
    for (const auto& scene : scenes_) {
        if (scene->Name() == name) return scene.get();
    }
    return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
    std::vector<Scene*> loaded;
    LoadedScenes(loaded);
    return loaded;
}

void SceneManager::LoadedScenes(std::vector<Scene*>& loaded) const {
    loaded.clear();
    for (const auto& scene : scenes_) loaded.push_back(scene.get());
}

// With 2.5 seconds set, this is false at 2.4 and true from 2.5 on.
bool SceneManager::IsSplashScreenFinished() const {
    return Time::unscaledTime >= splashScreenSeconds;
}

void SceneManager::Update() {
    if (operations_.empty()) return;
    // Refers to the operation itself, not its slot in the deque, so requests queued by handlers
    // during the step do not disturb it.
    Operation& operation = *operations_.front();
    Step(operation);
    // Handlers may have queued more; the finished one is still at the front.
    if (operation.handle->isDone) operations_.pop_front();
}

// Turns a DataError into a failed operation. Other exceptions pass through to the caller.
void SceneManager::Step(Operation& operation) {
    try {
        if (operation.kind == Operation::Kind::Load) {
            StepLoad(operation);
        } else {
            StepUnload(operation);
        }
    } catch (const DataError& error) {
        Fail(operation, error);
    }
}

void SceneManager::StepLoad(Operation& operation) {
    if (operation.stage == 0) {
        operation.file = templates_->DisplayPath(operation.scene.path);
        auto document = templates_->ReadJson(operation.scene.path);
        if (!document) throw DataError(operation.file, "", "", "no such scene file");
        if (!document->is_object()) {
            throw DataError(operation.file, "", "",
                            "a scene file holds one object, found " + DescribeJsonType(*document));
        }
        // A misspelt key fails the load instead of being ignored.
        for (const auto& [key, value] : document->items()) {
            if (key != "objects")
                throw DataError(operation.file, "", "/" + EscapePointerToken(key), "unknown key");
        }
        if (!document->contains("objects"))
            throw DataError(operation.file, "", "/objects", "missing required field");
        if (!document->at("objects").is_array()) {
            throw DataError(operation.file, "", "/objects",
                            "expected a list, found " + DescribeJsonType(document->at("objects")));
        }
        operation.document = std::move(*document);
        operation.building = std::make_unique<Scene>(operation.scene.name, operation.scene.path);
        operation.builder =
            std::make_unique<ObjectBuilder>(*operation.building, *templates_, *behaviours_, operation.file);
        operation.stage = 1;
        return;
    }
    const nlohmann::json& objects = operation.document.at("objects");
    if (operation.stage == 1) {
        const std::size_t before = operation.builder->BuiltCount();
        // The limit is tested between entries, so an entry that builds many objects can carry the
        // step past it: at 199 of 200 one more whole entry is built. The floor of 1 keeps a zero
        // or negative setting from stalling the load forever.
        while (operation.next < objects.size() &&
               operation.builder->BuiltCount() - before <
                   static_cast<std::size_t>(std::max(1, objectsPerFrame))) {
            const std::string pointer = "/objects/" + std::to_string(operation.next);
            operation.roots.push_back(
                &operation.builder->BuildEntry(objects[operation.next], operation.file, pointer, nullptr));
            ++operation.next;
        }
        // Building counts for nine tenths, and Finish sets the rest: 50 of 200 entries give 0.225.
        // An empty list gets 0.9 directly, avoiding a division by zero, and moves on to stage 2 in
        // this same step.
        operation.handle->progress =
            objects.empty() ? 0.9f
                            : 0.9f * static_cast<float>(operation.next) / static_cast<float>(objects.size());
        if (operation.next == objects.size()) operation.stage = 2;
        return;
    }
    // Waits until all entries are built, since one may refer to another that comes later in the
    // list.
    operation.builder->ResolveReferences();
    Finish(operation);
}

// The scene is listed, and made active if there was none, before its hooks run, so OnCreate can
// look it up or instantiate into it. The handle is marked done before the events, so handlers see
// a finished load.
void SceneManager::Finish(Operation& operation) {
    scenes_.push_back(std::move(operation.building));
    Scene& scene = *scenes_.back();
    if (!active_) active_ = &scene;
    operation.builder.reset();
    for (SceneObject* root : operation.roots) scene.CompleteCreation(*root);
    operation.roots.clear();
    operation.document = nullptr;
    operation.handle->progress = 1.0f;
    operation.handle->isDone = true;
    sceneLoaded.Invoke(scene);
    operation.handle->completed.Invoke();
}

void SceneManager::StepUnload(Operation& operation) {
    const auto it = std::find_if(scenes_.begin(), scenes_.end(),
                                 [&](const auto& scene) { return scene->Name() == operation.scene.name; });
    // A name that is not loaded still completes without an error, but sceneUnloaded is not raised.
    if (it != scenes_.end()) {
        std::unique_ptr<Scene> scene = std::move(*it);
        // Unlisted before its hooks run, so they no longer find it by name. If it was active, the
        // longest-loaded remaining scene takes over first, or none.
        scenes_.erase(it);
        if (active_ == scene.get()) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
        scene->DestroyAll();
        // Handlers get a scene already emptied of its objects but still alive; it is freed at the
        // end of this block.
        sceneUnloaded.Invoke(*scene);
    }
    operation.handle->progress = 1.0f;
    operation.handle->isDone = true;
    operation.handle->completed.Invoke();
}

// Leaves progress where it stopped and does not raise completed, so whoever waits has to check
// isDone and error. Only the first failure is kept in error_.
void SceneManager::Fail(Operation& operation, const DataError& error) {
    operation.builder.reset();
    operation.roots.clear();
    operation.building.reset();  // pending objects go without running a hook
    operation.handle->error = error;
    operation.handle->isDone = true;
    if (!error_) error_ = error;
}

// Goes from the newest scene to the oldest without raising sceneUnloaded. Unlike StepUnload it
// picks no replacement for the active scene.
void SceneManager::UnloadAll() {
    while (!scenes_.empty()) {
        std::unique_ptr<Scene> scene = std::move(scenes_.back());
        scenes_.pop_back();
        if (active_ == scene.get()) active_ = nullptr;
        scene->DestroyAll();
    }
    active_ = nullptr;
}

void SceneManager::RunFirstFrames() {
    // By index: a first frame may finish nothing here, but scenes only change in Update.
    for (std::size_t i = 0; i < scenes_.size(); ++i) scenes_[i]->RunFirstFrames();
}

void SceneManager::FlushDestroyed() {
    for (std::size_t i = 0; i < scenes_.size(); ++i) scenes_[i]->FlushDestroyed();
}

SceneObject& SceneManager::Instantiate(const std::string& templateName, Transform* parent) {
    return Make(templateName, parent, nullptr, nullptr);
}

SceneObject& SceneManager::Instantiate(const std::string& templateName, const Vector3& position,
                                       const Quaternion& rotation, Transform* parent) {
    return Make(templateName, parent, &position, &rotation);
}

SceneObject& SceneManager::Make(const std::string& templateName, Transform* parent, const Vector3* position,
                                const Quaternion* rotation) {
    // A parent decides the scene even when another one is active.
    Scene* scene = parent ? &parent->GetSceneObject().GetScene() : active_;
    if (!scene) throw std::logic_error("no active scene to make \"" + templateName + "\" in");
    // Checked (once) before building, so a build never stops halfway.
    if (!templates_->Validate(templateName, *behaviours_)) {
        throw DataError(templates_->DisplayPath("templates/" + templateName + ".json"), "", "",
                        "no such template");
    }
    ObjectBuilder builder(*scene, *templates_, *behaviours_, "");
    SceneObject& root = builder.BuildTemplate(templateName, parent);
    // Placed before its hooks run, so OnCreate sees where it is.
    if (position) root.transform.SetPosition(*position);
    if (rotation) root.transform.SetRotation(*rotation);
    builder.ResolveReferences();
    // Hooks run here, so the caller gets a live object; its first frame waits for RunFirstFrames.
    scene->CompleteCreation(root);
    return root;
}

}  // namespace zorvic::platform
