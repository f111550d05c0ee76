/*
 * Carries out the changes a scene object goes through: creation, switching on and off, and being
 * marked for removal. Behaviours are called from here, while the scene is told what to queue for
 * first frames and destruction. Active state is cached per object against a shared counter, so a
 * change to a flag must bump the counter before anyone asks again.
 */
#include "platform/scene/SceneObject.h"

#include "platform/base/Service.h"
#include "platform/ecs/World.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObjectLink.h"

namespace zorvic::platform {

SceneObject::SceneObject(Scene& scene, std::string objectName)
    : name(std::move(objectName)), scene_(&scene) {}

SceneObject::~SceneObject() {
    if (entityWorld_) entityWorld_->DestroyEntity(entity_);
}

Entity SceneObject::GetOrCreateEntity() {
    // An entity destroyed elsewhere is replaced by a new one, which starts with only the link back
    // to this object.
    if (entityWorld_ && entityWorld_->IsAlive(entity_)) return entity_;
    entityWorld_ = &Service<World>::Get();
    entity_ = entityWorld_->NewEntity();
    entityWorld_->Set<SceneObjectLink>(entity_, this);
    return entity_;
}

// Asks the parent, which refreshes its own cache on the way. An answer stored at count 7 is
// recomputed once the count is 8.
bool SceneObject::ComputeActiveInHierarchy() const {
    const Transform* parent = transform.Parent();
    activeInHierarchy_ = activeSelf_ && (!parent || parent->GetSceneObject().ActiveInHierarchy());
    activeEpoch_ = hierarchyEpoch_;
    return activeInHierarchy_;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Read before the flag flips, to tell a real change from one hidden by an inactive ancestor,
    // which calls no hooks.
    const bool wasActive = ActiveInHierarchy();
    activeSelf_ = active;
    HierarchyChanged();
    OnHierarchyActiveMayHaveChanged(wasActive);
}

void SceneObject::OnHierarchyActiveMayHaveChanged(bool wasActive) {
    const bool active = ActiveInHierarchy();
    if (active == wasActive) return;
    if (active) scene_->NoteActivation();
    PropagateActive(active);
}

void SceneObject::PropagateActive(bool active) {
    // A hook may flip the state again; stop as soon as what we announce is stale.
    const std::size_t count = behaviours_.size();
    // Behaviours attached by a hook lie beyond count and get their OnEnable from Attach.
    for (std::size_t i = 0; i < count && i < behaviours_.size(); ++i) {
        if (ActiveInHierarchy() != active) return;
        Behaviour& b = *behaviours_[i];
        if (!b.created_ || !b.enabled_) continue;
        if (active) {
            b.OnEnable();
        } else {
            b.OnDisable();
        }
    }
    // Copied because hooks may move children. Those moved away, or switched off by their own flag,
    // are skipped.
    const std::vector<Transform*> children = transform.Children();
    for (Transform* child : children) {
        SceneObject& object = child->GetSceneObject();
        if (object.activeSelf_ && child->Parent() == &transform) object.PropagateActive(active);
    }
}

void SceneObject::Attach(std::unique_ptr<Behaviour> behaviour) {
    behaviour->owner_ = this;
    // Stays valid if behaviours_ grows, since only the owning pointers move.
    Behaviour& b = *behaviour;
    behaviours_.push_back(std::move(behaviour));
    if (!created_) return;
    b.created_ = true;
    b.OnCreate();
    if (b.IsActiveAndEnabled()) b.OnEnable();
    scene_->QueueFirstFrame(b);
}

void SceneObject::CompleteCreation() {
    if (created_) return;
    // Set before the hooks: with two behaviours and a hook attaching a third, Attach creates the
    // third and the loop stops at two.
    created_ = true;
    // Behaviours attached by these hooks are created by Attach itself.
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour& b = *behaviours_[i];
        b.created_ = true;
        b.OnCreate();
        if (b.IsActiveAndEnabled()) b.OnEnable();
        scene_->QueueFirstFrame(b);
    }
    const std::vector<Transform*> children = transform.Children();
    for (Transform* child : children) child->GetSceneObject().CompleteCreation();
}

// Marks the whole tree now and leaves removal to FlushDestroyed. A repeated call does nothing, so
// the object is queued once.
void SceneObject::Destroy() {
    if (destroyed_) return;
    MarkDestroyed();
    scene_->MarkForDestroy(*this);
}

void SceneObject::MarkDestroyed() {
    destroyed_ = true;
    lifetime.End();
    for (Transform* child : transform.Children()) child->GetSceneObject().MarkDestroyed();
}

}  // namespace zorvic::platform
