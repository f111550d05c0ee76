// Scene: owns a set of scene objects and drives their lifecycle hooks.
//
// CreateObject makes a live object at once (its behaviours' OnCreate runs as
// each is attached). Loaders that build many objects that refer to each other
// use CreatePending for all of them, attach behaviours and read fields, then
// CompleteCreation on each root: only then do the OnCreate hooks run, so every
// object of the batch exists before any hook sees it.
//
// Once per frame, before the systems, the game loop calls RunFirstFrames: every
// behaviour that has not had its first frame and is active and enabled gets
// OnFirstFrame, in creation order. Behaviours created during that pass get
// theirs in the same pass. At the end of the frame FlushDestroyed removes what
// Destroy marked.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/SceneObject.h"

namespace zorvic::platform {

class Scene {
public:
    explicit Scene(std::string name, std::string path = {});
    // Destroys every object, running their destroy hooks.
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    const std::string& Path() const { return path_; }

    // A live object, child of parent when given (the parent must be in this scene).
    SceneObject& CreateObject(std::string name, Transform* parent = nullptr);
    // An object whose hooks wait for CompleteCreation of its root.
    SceneObject& CreatePending(std::string name, Transform* parent = nullptr);
    void CompleteCreation(SceneObject& root);
    // Drops a pending tree without running any hook (a load that failed).
    void DiscardPending(SceneObject& root);

    void RunFirstFrames();
    void FlushDestroyed();
    // Destroys every object now (unload).
    void DestroyAll();

    // The first object with that name, roots first, then depth first.
    SceneObject* Find(std::string_view objectName) const;
    std::vector<SceneObject*> RootObjects() const;
    // The same into a list the caller keeps, for callers that ask every frame.
    void RootObjects(std::vector<SceneObject*>& roots) const;
    std::size_t ObjectCount() const { return objects_.size(); }

private:
    friend class SceneObject;
    friend class Behaviour;

    SceneObject& Make(std::string name, Transform* parent);
    void QueueFirstFrame(Behaviour& behaviour) { firstFrames_.push_back(&behaviour); }
    void MarkForDestroy(SceneObject& object) { destroyQueue_.push_back(&object); }
    // Something may have become active: waiting first frames are worth a look.
    void NoteActivation() { activationSeen_ = true; }
    void DestroyTrees(const std::vector<SceneObject*>& roots, bool runHooks);
    // Drops queued entries of objects about to be deleted.
    void ForgetDoomed();

    std::string name_;
    std::string path_;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<Behaviour*> firstFrames_;   // not yet looked at
    std::vector<Behaviour*> waitingFirst_;  // looked at, object or behaviour inactive
    std::vector<SceneObject*> destroyQueue_;
    bool activationSeen_ = false;
};

}  // namespace zorvic::platform
