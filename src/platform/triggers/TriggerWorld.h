// TriggerWorld: every trigger zone and collider of the scenes, evaluated once
// per frame by the frame loop (before the update systems). Zones and
// colliders register themselves when their objects are created.
#pragma once

#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/BehaviourList.h"

namespace zorvic::platform {

class TriggerCollider;
class TriggerZone;

class TriggerWorld {
public:
    TriggerWorld() = default;
    ~TriggerWorld();
    TriggerWorld(const TriggerWorld&) = delete;
    TriggerWorld& operator=(const TriggerWorld&) = delete;

    // Exits first, then enters, zone by zone in the order they were created.
    void Step();

    std::size_t ZoneCount() const { return zones_.Count(); }
    std::size_t ColliderCount() const { return colliders_.Count(); }

private:
    friend class TriggerZone;
    friend class TriggerCollider;

    void Add(TriggerZone& zone) { zones_.Add(zone); }
    void Remove(TriggerZone& zone) { zones_.Remove(zone); }
    void Add(TriggerCollider& collider) { colliders_.Add(collider); }
    void Remove(TriggerCollider& collider);
    void Evaluate(TriggerZone& zone);
    // Everything inside the zone leaves now.
    void ExitAll(TriggerZone& zone);
    void Report(TriggerZone& zone, const std::vector<TriggerCollider*>& left,
                const std::vector<TriggerCollider*>& entered);

    struct Body {
        TriggerCollider* collider;
        Vector3 center;
        float radius;
    };

    BehaviourList<TriggerZone> zones_;
    BehaviourList<TriggerCollider> colliders_;
    std::vector<Body> bodies_;  // this step's active colliders in world space
};

}  // namespace zorvic::platform
