/*
 * Makes scene objects, hands their behaviours a first frame and takes object trees apart. The
 * objects are owned by objects_, while the queues hold bare pointers to them or their behaviours,
 * so DestroyTrees has ForgetDoomed purge the queues before it frees memory. FlushDestroyed,
 * DestroyAll and DiscardPending all end in DestroyTrees, and only DiscardPending skips the hooks.
 * Hooks may create or destroy objects while a pass is running, which is why passes go by index,
 * swap a list out first or repeat until nothing is left.
 */
#include "platform/scene/Scene.h"

#include <algorithm>

namespace zorvic::platform {

namespace {

// Gathers a tree, parents first. An object already marked stops the descent, so a child queued
// together with its parent is collected once.
void Collect(SceneObject& object, std::vector<SceneObject*>& into, auto& markDoomed) {
    if (!markDoomed(object)) return;
    into.push_back(&object);
    for (Transform* child : object.transform.Children()) Collect(child->GetSceneObject(), into, markDoomed);
}

}  // namespace

Scene::Scene(std::string name, std::string path) : name_(std::move(name)), path_(std::move(path)) {}

Scene::~Scene() {
    DestroyAll();
}

SceneObject& Scene::Make(std::string name, Transform* parent) {
    // The constructor is private and open to Scene as a friend, which std::make_unique is not.
    objects_.push_back(std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(name))));
    SceneObject& object = *objects_.back();
    if (parent) object.transform.SetParent(parent, false);
    return object;
}

SceneObject& Scene::CreateObject(std::string name, Transform* parent) {
    SceneObject& object = Make(std::move(name), parent);
    object.CompleteCreation();
    return object;
}

SceneObject& Scene::CreatePending(std::string name, Transform* parent) {
    return Make(std::move(name), parent);
}

void Scene::CompleteCreation(SceneObject& root) {
    root.CompleteCreation();
}

void Scene::DiscardPending(SceneObject& root) {
    DestroyTrees({&root}, false);
}

void Scene::RunFirstFrames() {
    if (activationSeen_) {
        // Something became active since the last pass: give the waiting ones another look.
        activationSeen_ = false;
        // Waiting entries go ahead of newer ones: waiting A with new B and C gives A, B, C.
        firstFrames_.insert(firstFrames_.begin(), waitingFirst_.begin(), waitingFirst_.end());
        waitingFirst_.clear();
    }
    // By index: hooks may create objects (appended here) or destroy some (nulled).
    for (std::size_t i = 0; i < firstFrames_.size(); ++i) {
        Behaviour* b = firstFrames_[i];
        if (!b || b->firstFrameDone_ || b->GetSceneObject().IsDestroyed()) continue;
        if (!b->IsActiveAndEnabled()) {
            waitingFirst_.push_back(b);
            continue;
        }
        b->firstFrameDone_ = true;
        b->OnFirstFrame();
    }
    firstFrames_.clear();
}

void Scene::FlushDestroyed() {
    while (!destroyQueue_.empty()) {
        std::vector<SceneObject*> roots;
        // Destroy calls made by hooks land in the emptied queue and are handled by the next round.
        roots.swap(destroyQueue_);
        DestroyTrees(roots, true);
    }
}

void Scene::DestroyAll() {
    // Hooks may create objects while we destroy; keep going until none is left.
    while (!objects_.empty()) {
        std::vector<SceneObject*> roots;
        for (const auto& object : objects_) {
            if (!object->transform.Parent()) roots.push_back(object.get());
        }
        DestroyTrees(roots, true);
    }
    destroyQueue_.clear();
}

// Marks all the trees before the first hook, so hooks see the whole batch as destroyed. OnDisable
// goes through the whole batch before the first OnDestroy, and memory goes last.
void Scene::DestroyTrees(const std::vector<SceneObject*>& roots, bool runHooks) {
    std::vector<SceneObject*> doomed;
    auto markDoomed = [](SceneObject& object) {
        if (object.doomed_) return false;
        object.doomed_ = true;
        object.destroyed_ = true;
        object.lifetime.End();
        return true;
    };
    for (SceneObject* root : roots) {
        if (root) Collect(*root, doomed, markDoomed);
    }
    if (doomed.empty()) return;
    if (runHooks) {
        // By index: a hook may attach behaviours.
        for (SceneObject* object : doomed) {
            // Read once per object, so a hook that changes the active state does not alter which
            // of its behaviours get OnDisable.
            const bool active = object->ActiveInHierarchy();
            for (std::size_t i = 0; i < object->behaviours_.size(); ++i) {
                Behaviour& b = *object->behaviours_[i];
                if (b.created_ && b.enabled_ && active) b.OnDisable();
            }
        }
        for (SceneObject* object : doomed) {
            for (std::size_t i = 0; i < object->behaviours_.size(); ++i) {
                Behaviour& b = *object->behaviours_[i];
                // Unlike OnDisable, this also reaches disabled and inactive behaviours.
                if (b.created_) b.OnDestroy();
            }
        }
    }
    ForgetDoomed();
    // Deleted only once the list is whole again: what goes with them may still look at the scene.
    std::vector<std::unique_ptr<SceneObject>> dying;
    for (auto& object : objects_) {
        if (object->doomed_) dying.push_back(std::move(object));
    }
    std::erase(objects_, nullptr);
}

// Must run while the doomed objects still exist, since the test reads doomed_ through the owner.
// Entries of firstFrames_ are nulled, not erased, because RunFirstFrames may be walking that list
// by index.
void Scene::ForgetDoomed() {
    const auto doomed = [](const Behaviour* b) { return b && b->GetSceneObject().doomed_; };
    for (auto& b : firstFrames_) {
        if (doomed(b)) b = nullptr;
    }
    std::erase_if(waitingFirst_, doomed);
    for (auto& queued : destroyQueue_) {
        if (queued && queued->doomed_) queued = nullptr;
    }
}

// A root wins over a child made earlier; the second pass then follows creation order. An object
// marked destroyed can still be found until it is flushed.
SceneObject* Scene::Find(std::string_view objectName) const {
    for (const auto& object : objects_) {
        if (!object->transform.Parent() && object->name == objectName) return object.get();
    }
    for (const auto& object : objects_) {
        if (object->name == objectName) return object.get();
    }
    return nullptr;
}

std::vector<SceneObject*> Scene::RootObjects() const {
    std::vector<SceneObject*> roots;
    RootObjects(roots);
    return roots;
}

void Scene::RootObjects(std::vector<SceneObject*>& roots) const {
    roots.clear();
    for (const auto& object : objects_) {
        if (!object->transform.Parent()) roots.push_back(object.get());
    }
}

}  // namespace zorvic::platform
