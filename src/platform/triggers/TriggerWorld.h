// TriggerWorld: every trigger zone and collider of the scenes, evaluated once
// per frame by the frame loop (before the update systems). Zones and
// colliders register themselves when their objects are created.
//
// A step places the active colliders once. The first zone of the step that
// filters on a tag gathers the colliders with that tag (the tags are read then,
// once a step) and sorts them along x; a zone then looks only at the colliders
// of its tag whose x is within its reach, in the order they were created. A
// zone evaluated in the step before, that has not moved, and whose colliders
// are all where they were then (none came, went or moved), would find what it
// found then: it is passed over.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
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
        TriggerCollider* collider;  // null once it is gone during the step
        Vector3 center;
        float radius;
    };
    // Bodies with one tag (or all of them) by centre x, as of the step it was gathered in.
    struct Group {
        std::string tag;
        std::uint64_t step = 0;
        std::uint64_t changed = 0;       // the last step its bodies differed from the step before
        std::vector<Body> members;       // in body order
        std::vector<std::uint32_t> byX;  // body numbers
        std::vector<float> xs;           // their centre x, ascending
        float maxRadius = 0;
        Vector3 low{0}, high{0};         // the box around all its spheres
    };

    // The group of a tag filter and its number (-1: every body).
    std::pair<const Group*, int> GroupOf(const std::string& tagFilter);
    void Gather(Group& group, bool all);
    // The bodies of the group whose centre x may be within reach of x, in body order, into near_.
    void Near(const Group& group, float x, float reach);

    BehaviourList<TriggerZone> zones_;
    BehaviourList<TriggerCollider> colliders_;
    std::vector<Body> bodies_;  // this step's active colliders in world space
    // Kept from step to step for their room; a tag's group is emptied, not dropped.
    std::vector<Group> groups_;
    Group all_;
    std::vector<Body> gathered_;  // scratch of Gather
    std::uint64_t step_ = 0;
    std::vector<std::uint32_t> near_;
};

}  // namespace zorvic::platform
