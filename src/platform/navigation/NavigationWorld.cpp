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
    const NavGrid::ObstacleId id = grid_.AddObstacle(shape, follows.ActiveInHierarchy());
    obstacles_.push_back({id, &follows, follows.lifetime.Watch()});
    return id;
}

void NavigationWorld::SyncObstacles() {
    std::erase_if(obstacles_, [this](const FollowedObstacle& o) {
        if (!o.alive.Alive()) {
            grid_.RemoveObstacle(o.id);
            return true;
        }
        grid_.SetObstacleEnabled(o.id, o.object->ActiveInHierarchy());
        return false;
    });
}

void NavigationWorld::Step(float deltaTime) {
    SyncObstacles();
    agents_.ForEach([deltaTime](NavMeshAgent& agent) { agent.Step(deltaTime); });
}

}  // namespace zorvic::platform
