#include "platform/navigation/NavigationWorld.h"

#include <algorithm>

#include "platform/navigation/NavMeshAgent.h"
#include "platform/scene/SceneObject.h"

namespace zorvic::platform {

NavigationWorld::~NavigationWorld() {
    for (NavMeshAgent* agent : agents_.Members()) {
        if (agent) agent->world_ = nullptr;
    }
}

NavGrid::ObstacleId NavigationWorld::AddObstacle(const NavShape& shape, SceneObject& follows) {
    const bool active = follows.ActiveInHierarchy();
    const NavGrid::ObstacleId id = grid_.AddObstacle(shape, active);
    obstacles_.push_back({id, &follows, follows.lifetime.Watch(), active});
    return id;
}

void NavigationWorld::SyncObstacles() {
    std::erase_if(obstacles_, [this](FollowedObstacle& o) {
        if (!o.alive.Alive()) {
            grid_.RemoveObstacle(o.id);
            return true;
        }
        // Told the grid only when it changed: the grid keeps what it was told.
        if (const bool active = o.object->ActiveInHierarchy(); active != o.enabled) {
            o.enabled = active;
            grid_.SetObstacleEnabled(o.id, active);
        }
        return false;
    });
}

void NavigationWorld::Step(float deltaTime) {
    SyncObstacles();
    // Most agents rest: asked here, their step is not even called.
    agents_.ForEach([this, deltaTime](NavMeshAgent& agent) {
        if (!agent.StillResting(grid_.Version(), deltaTime)) agent.Step(deltaTime);
    });
}

}  // namespace zorvic::platform
