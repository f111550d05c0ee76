// NavigationWorld: the navigation grid, its path finder and the agents on it,
// stepped once per frame by the frame loop (after the update systems). Agents
// register themselves while enabled; obstacles can follow a scene object so
// that they block exactly while the object is active (a bridge's blocker).
#pragma once

#include <vector>

#include "platform/base/Lifetime.h"
#include "platform/navigation/NavGrid.h"
#include "platform/navigation/PathFinder.h"
#include "platform/scene/BehaviourList.h"

namespace zorvic::platform {

class NavMeshAgent;
class SceneObject;

class NavigationWorld {
public:
    explicit NavigationWorld(NavGrid grid) : grid_(std::move(grid)) {}
    ~NavigationWorld();
    NavigationWorld(const NavigationWorld&) = delete;
    NavigationWorld& operator=(const NavigationWorld&) = delete;

    NavGrid& Grid() { return grid_; }
    const NavGrid& Grid() const { return grid_; }
    NavPathStatus FindPath(const Vector3& from, const Vector3& to, std::vector<Vector3>& corners) {
        return finder_.FindPath(grid_, from, to, corners);
    }
    bool LineOfSight(const Vector3& from, const Vector3& to) const {
        return PathFinder::LineOfSight(grid_, from, to);
    }

    // An obstacle that blocks while the object is active in the hierarchy;
    // it is removed when the object is destroyed. The world alone switches it.
    NavGrid::ObstacleId AddObstacle(const NavShape& shape, SceneObject& follows);

    // Obstacles first, then every agent in the order it registered.
    void Step(float deltaTime);

    std::size_t AgentCount() const { return agents_.Count(); }

private:
    friend class NavMeshAgent;
    void Register(NavMeshAgent& agent) { agents_.Add(agent); }
    void Unregister(NavMeshAgent& agent) { agents_.Remove(agent); }
    void SyncObstacles();

    struct FollowedObstacle {
        NavGrid::ObstacleId id;
        SceneObject* object;
        LifetimeWatch alive;
        bool enabled;  // as last told to the grid
    };

    NavGrid grid_;
    PathFinder finder_;
    BehaviourList<NavMeshAgent> agents_;
    std::vector<FollowedObstacle> obstacles_;
};

}  // namespace zorvic::platform
