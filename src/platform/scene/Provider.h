// Provider<C>: a behaviour that gives its scene object an entity and attaches
// one component C to it when the object is created. `value` holds the authored
// part of the component (read from the scene data); Capture fills in what
// comes from the object itself (its transform, its scripts) just before the
// component is attached, and OnEntityReady may do more once it is there.
// Several providers on one object share the object's entity, which goes away
// with the object.
#pragma once

#include "platform/ecs/World.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/SceneObject.h"

namespace zorvic::platform {

template <class C>
class Provider : public Behaviour {
public:
    using Component = C;

    C value{};

    Entity GetEntity() const { return entity_; }
    World* GetWorld() const { return world_; }

protected:
    virtual void Capture(C& /*component*/) {}
    virtual void OnEntityReady(World& /*world*/, Entity /*entity*/) {}

    void OnCreate() override {
        entity_ = GetSceneObject().GetOrCreateEntity();
        world_ = GetSceneObject().GetEntityWorld();
        C component = value;
        Capture(component);
        world_->Set<C>(entity_, std::move(component));
        OnEntityReady(*world_, entity_);
    }

private:
    Entity entity_;
    World* world_ = nullptr;
};

}  // namespace zorvic::platform
