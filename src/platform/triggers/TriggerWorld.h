// TriggerWorld: every trigger zone and collider of the scenes, evaluated once
// per frame by the frame loop (before the update systems). Zones and
// colliders register themselves when their objects are created.
//
// Zones with the same tag filter share a group, found when the zone registers
// or its filter is set. A step lists the active colliders, then gathers every
// group some zone uses: the colliders with its tag (the tags are read then),
// placed in world space and sorted along x. Only colliders of a used group are
// placed, so colliders no zone listens for cost a check a step. A zone then
// looks only at the colliders of its group whose x is within its reach, in the
// order they were created. A zone evaluated in the step before, that has not
// moved, and whose group is where it was then (no collider came, went or
// moved), would find what it found then: it is passed over.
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

    void Add(TriggerZone& zone);
    void Remove(TriggerZone& zone);
    void Add(TriggerCollider& collider) { colliders_.Add(collider); }
    void Remove(TriggerCollider& collider);
    // The zone's filter changed while it was registered.
    void Regroup(TriggerZone& zone);
    // Whether the zone's shape in world space may differ from its last placing.
    static bool Moved(const TriggerZone& zone);
    void Evaluate(TriggerZone& zone, bool active, bool continues);
    // Everything inside the zone leaves now.
    void ExitAll(TriggerZone& zone);
    void Report(TriggerZone& zone, const std::vector<TriggerCollider*>& left,
                const std::vector<TriggerCollider*>& entered);

    struct Body {
        TriggerCollider* collider;  // null once it is gone during the step
        bool placed;                // center and radius are this step's
        Vector3 center;
        float radius;
    };
    // Bodies with one tag (or all of them) by centre x, as of the step it was gathered in.
    struct Group {
        std::string tag;  // empty: every body
        int zones = 0;    // registered zones filtering on it
        std::uint64_t step = 0;
        std::uint64_t changed = 0;       // the last step its bodies differed from the step before
        std::vector<Body> members;       // in body order
        std::vector<std::uint32_t> byX;  // member numbers
        std::vector<float> xs;           // their centre x, ascending
        float maxRadius = 0;
        Vector3 low{0}, high{0};         // the box around all its spheres
    };

    // The number of the group of a filter, made when new; a group is kept once made.
    int GroupNumber(const std::string& tagFilter);
    void Place(Body& body);
    void Gather(Group& group);
    // The members of the group whose centre x may be within reach of x, in their order, into near_.
    void Near(const Group& group, float x, float reach);

    BehaviourList<TriggerZone> zones_;
    BehaviourList<TriggerCollider> colliders_;
    std::vector<Body> bodies_;  // this step's active colliders, placed when a group takes them
    // Kept from step to step for their room; group 0 takes every body.
    std::vector<Group> groups_ = std::vector<Group>(1);
    std::vector<Body> gathered_;  // scratch of Gather
    std::uint64_t step_ = 0;
    std::vector<std::uint32_t> near_;
};

}  // namespace zorvic::platform
