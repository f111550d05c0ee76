// NavMeshAgent: a behaviour that walks its scene object over the navigation
// grid. Set a destination and the path is planned on the next navigation
// step (PathPending until then; asking again for the destination it already
// has a path to keeps that path); each step the agent steers along the path
// within its speed and acceleration, brakes to stop at the end, and turns to
// face where it goes (a facing within about 0.00006 degrees of it is kept, so
// a straight walk does not turn by the last bits of its heading). Setting the
// velocity moves the agent by that velocity for the next step (joystick
// control, knock-back); afterwards it slows down at its acceleration unless
// it has a path to follow. Obstacles in the way are slid along (NavSlide),
// not stopped at.
//
// The agent reads its transform every step, so while it is disabled the
// object can be moved freely. It works only while enabled on an active
// object and registered with the NavigationWorld service.
//
// As data: {"type": "NavMeshAgent", "fields": {"speed": 3.5, "acceleration": 8,
// "angularSpeed": 120, "stoppingDistance": 0, "autoBraking": true, "updateRotation": true}}
// (every field optional).
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/base/Math.h"
#include "platform/navigation/PathFinder.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Transform.h"

namespace zorvic::platform {

class FieldReader;
class NavigationWorld;

class NavMeshAgent : public Behaviour {
public:
    ~NavMeshAgent() override;

    void ReadFields(FieldReader& reader);

    float speed = 3.5f;          // units per second
    float acceleration = 8;      // units per second squared
    float angularSpeed = 120;    // degrees per second
    float stoppingDistance = 0;  // stops this far before the end
    bool autoBraking = true;
    bool updateRotation = true;
    bool isStopped = false;  // keeps the path but slows to a stop

    // False when the agent is not active and registered.
    bool SetDestination(const Vector3& target);
    Vector3 Destination() const { return destination_; }
    bool PathPending() const { return pending_; }
    bool HasPath() const { return hasPath_; }
    NavPathStatus PathStatus() const { return status_; }
    // Along the path from the agent to its end; 0 without a path. While a new
    // path is pending it still tells the old one.
    float RemainingDistance() const { return remaining_; }
    const std::vector<Vector3>& Corners() const { return corners_; }

    Vector3 Velocity() const { return velocity_; }
    // The last step went less than a tenth of the way it was sent (into an
    // obstacle it could not slide along): the agent stands still.
    bool Blocked() const { return blocked_; }
    void SetVelocity(const Vector3& velocity);
    // Where steering wants to go at what speed (zero without a path).
    Vector3 DesiredVelocity() const { return desired_; }

    // Puts the agent at the point (or the nearest walkable cell) and clears its path.
    bool Warp(const Vector3& position);
    void ResetPath();
    bool IsOnNavMesh() const;

    // One navigation step; called by the NavigationWorld.
    void Step(float deltaTime);
    // The step would change nothing (see resting_): asked before the call.
    bool StillResting(std::uint64_t gridVersion, float deltaTime) const {
        return resting_ && !pending_ && !hasPath_ && !velocitySet_ && transform_->WorldVersion() == restVersion_ &&
               gridVersion == restGridVersion_ && std::isfinite(deltaTime);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationWorld;

    void Replan(const Vector3& from);
    void ClearPath();
    float RemainingFrom(const Vector3& position) const;
    // remaining_ from the point, kept with it: the corners change only where
    // it is worked out again.
    void SetRemaining(const Vector3& position);
    Vector3 MoveConstrained(const Vector3& from, const Vector3& offset);
    void AdvanceCorners(const Vector3& position, float reach);
    void TurnTowards(const Vector3& direction, float deltaTime);

    NavigationWorld* world_ = nullptr;
    const Transform* transform_ = nullptr;  // its object's, from OnEnable
    Vector3 destination_{0};
    Vector3 velocity_{0};
    Vector3 desired_{0};
    std::vector<Vector3> corners_;
    std::size_t next_ = 0;  // the corner being walked to
    std::uint64_t pathVersion_ = 0;
    float remaining_ = 0;
    Vector3 remainingAt_{0};
    NavPathStatus status_ = NavPathStatus::Invalid;
    bool pending_ = false;
    bool hasPath_ = false;
    bool velocitySet_ = false;
    bool blocked_ = false;
    int slideSide_ = 0;  // the way round the obstacle being slid along
    // The last step was idle and changed nothing, with the object's and the
    // grid's versions then: the next idle step would change nothing either.
    bool resting_ = false;
    std::uint32_t restVersion_ = 0;
    std::uint64_t restGridVersion_ = 0;
};

}  // namespace zorvic::platform
