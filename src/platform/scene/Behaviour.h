// Behaviour: a script attached to a scene object; the object owns it.
//
// Hooks, in the order an object's life calls them:
//   OnCreate      once, when the object is created (for objects made from a
//                 template or a scene: after every object of that template or
//                 scene exists and its fields are read, whatever the active
//                 flags say). Register services here.
//   OnEnable      after OnCreate when the object is active in the hierarchy and
//                 the behaviour enabled, and each time that becomes true again.
//   OnFirstFrame  once, at the start of the first frame in which the object is
//                 active in the hierarchy and the behaviour enabled; always
//                 after the OnCreate of every object created before that frame
//                 and before any system updates in it. Fetch services here.
//   OnDisable     each time the object stops being active or the behaviour is
//                 disabled, and before OnDestroy when it was enabled.
//   OnDestroy     once, when the object is destroyed (also by a scene unload).
//
// StartRoutine runs a routine that belongs to the object: it ends when the
// object is destroyed or deactivated (see Routines).
#pragma once

#include "platform/routines/Routine.h"

namespace zorvic::platform {

class SceneObject;
class Transform;

class Behaviour {
public:
    Behaviour() = default;
    virtual ~Behaviour() = default;
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;

    SceneObject& GetSceneObject() const { return *owner_; }
    Transform& GetTransform() const;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object active in the hierarchy.
    bool IsActiveAndEnabled() const;
    bool HasRunFirstFrame() const { return firstFrameDone_; }

    // Through Service<Routines>; an empty handle when there is none or the
    // object is inactive.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnFirstFrame() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class Scene;

    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool firstFrameDone_ = false;
};

}  // namespace zorvic::platform
