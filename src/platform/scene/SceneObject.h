// SceneObject: a thing in a scene. It has a name, a tag (colliders tagged
// "Player" trip trigger zones), an active flag, a Transform and the behaviours
// attached to it, which it owns. Its Scene owns it; make objects through the
// scene (or a template), never on your own.
//
// Active: ActiveSelf is the object's own flag; ActiveInHierarchy is true when it
// and every ancestor are active. Changing either calls OnEnable / OnDisable on
// the enabled behaviours whose object changed state.
//
// Destroy marks the object and its children at once (IsDestroyed turns true,
// first frames no longer run) and the scene removes them at the end of the
// frame, calling OnDisable and OnDestroy then.
//
// Entity: an object that takes part in the entity-component world gets one
// entity in the default world, made by the first provider that asks; every
// provider on the object attaches its component to that same entity, and the
// entity is destroyed with the object. The entity carries a SceneObjectLink
// back to the object.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Lifetime.h"
#include "platform/ecs/Entity.h"
#include "platform/routines/IRoutineOwner.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Transform.h"

namespace zorvic::platform {

class Scene;
class World;

class SceneObject final : public IRoutineOwner {
public:
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    std::string name;
    std::string tag = "Untagged";
    Transform transform{*this};
    // Ends when the object is destroyed, so tweens, zones and agents holding a
    // watch of it stop before its memory goes.
    Lifetime lifetime;

    Scene& GetScene() const { return *scene_; }
    bool CompareTag(std::string_view other) const { return tag == other; }

    bool ActiveSelf() const { return activeSelf_; }
    // Cached until an object anywhere changes its active flag or its parent.
    bool ActiveInHierarchy() const override {
        if (activeEpoch_ == hierarchyEpoch_) [[likely]]
            return activeInHierarchy_;
        return ComputeActiveInHierarchy();
    }
    void SetActive(bool active);

    // Created: its OnCreate hooks have run. An object being built from a
    // template is not yet created; its hooks wait until the whole batch exists.
    bool IsCreated() const { return created_; }
    bool IsDestroyed() const override { return destroyed_; }
    LifetimeWatch WatchLifetime() const override { return lifetime.Watch(); }
    void Destroy();

    template <class T, class... Args>
    T& AddBehaviour(Args&&... args) {
        auto behaviour = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *behaviour;
        Attach(std::move(behaviour));
        return ref;
    }
    void Attach(std::unique_ptr<Behaviour> behaviour);

    // The first behaviour of type T (or implementing T), or nullptr.
    template <class T>
    T* GetBehaviour() const {
        for (const auto& b : behaviours_) {
            if (auto* match = dynamic_cast<T*>(b.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetBehaviours() const {
        std::vector<T*> found;
        for (const auto& b : behaviours_) {
            if (auto* match = dynamic_cast<T*>(b.get())) found.push_back(match);
        }
        return found;
    }
    // Searches this object, then its children depth first.
    template <class T>
    T* GetBehaviourInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (T* own = GetBehaviour<T>()) return own;
        for (Transform* child : transform.Children()) {
            if (T* found = child->GetSceneObject().GetBehaviourInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    // Searches this object, then its ancestors.
    template <class T>
    T* GetBehaviourInParent() const {
        for (const Transform* t = &transform; t; t = t->Parent()) {
            if (T* found = t->GetSceneObject().GetBehaviour<T>()) return found;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Behaviour>>& Behaviours() const { return behaviours_; }

    // The object's entity in the default world (Service<World>, made when
    // absent), created on the first call.
    Entity GetOrCreateEntity();
    // Null until a provider asked for one.
    Entity GetEntity() const { return entity_; }
    World* GetEntityWorld() const { return entityWorld_; }

private:
    friend class Scene;
    friend class Transform;

    explicit SceneObject(Scene& scene, std::string objectName);

    void OnHierarchyActiveMayHaveChanged(bool wasActive);
    bool ComputeActiveInHierarchy() const;
    // Every object's cached ActiveInHierarchy is stale from here on.
    static void HierarchyChanged() { ++hierarchyEpoch_; }
    void PropagateActive(bool active);
    // Marks created and runs OnCreate / OnEnable, children after parents.
    void CompleteCreation();
    void MarkDestroyed();

    Scene* scene_;
    std::vector<std::unique_ptr<Behaviour>> behaviours_;
    Entity entity_;
    World* entityWorld_ = nullptr;
    bool activeSelf_ = true;
    // Systems ask every frame, and flags or parents change seldom: one count
    // for the whole program says when a cached answer is stale.
    static inline std::uint64_t hierarchyEpoch_ = 1;
    mutable std::uint64_t activeEpoch_ = 0;
    mutable bool activeInHierarchy_ = false;
    bool created_ = false;
    bool destroyed_ = false;
    bool doomed_ = false;  // collected by the scene for deletion
};

}  // namespace zorvic::platform
