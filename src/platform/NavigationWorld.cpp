/*
 * Runs the agents over a shared grid and keeps that grid's obstacles in step with the scene
 * objects they follow. Each step syncs the obstacles first, then moves the agents. Agents are held
 * by plain pointer, so they must unregister before they die.
 */
#include "platform/NavigationWorld.h"

#include <algorithm>

#include "platform/NavMeshAgent.h"
#include "platform/SceneObject.h"

namespace zorvic::platform {

NavigationWorld::~NavigationWorld() {
    for (NavMeshAgent* agent : agents_) {
        // An agent that outlives the world must not keep a pointer to it.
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
        // The watch is checked before o.object is touched, since the pointer dangles once the
        // object is gone.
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
    stepping_ = true;
    // Agents registered during the loop wait for the next step; those unregistered leave a null
    // slot, so the indices do not shift.
    const std::size_t count = agents_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (agents_[i]) agents_[i]->Step(deltaTime);
    }
    stepping_ = false;
    std::erase(agents_, nullptr);
}

std::size_t NavigationWorld::AgentCount() const {
    return static_cast<std::size_t>(std::count_if(agents_.begin(), agents_.end(), [](auto* a) { return a; }));
}

void NavigationWorld::Register(NavMeshAgent& agent) {
    if (std::find(agents_.begin(), agents_.end(), &agent) == agents_.end()) agents_.push_back(&agent);
}

void NavigationWorld::Unregister(NavMeshAgent& agent) {
    const auto it = std::find(agents_.begin(), agents_.end(), &agent);
    if (it == agents_.end()) return;
    if (stepping_) {
        *it = nullptr;
    } else {
        agents_.erase(it);
    }
}

}  // namespace zorvic::platform
