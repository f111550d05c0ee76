// ISystem: per-frame logic over the entity-component world. Start runs once,
// before the system's first Update (look up services and build filters there);
// Update runs every frame with the scaled frame time in seconds. Whether a
// system runs among the update or the late-update systems is decided where it
// is added (Systems), as the scene data says.
#pragma once

namespace zorvic::platform {

class World;

class ISystem {
public:
    virtual ~ISystem() = default;
    virtual void Start(World& /*world*/) {}
    virtual void Update(float /*deltaTime*/) {}
};

}  // namespace zorvic::platform
