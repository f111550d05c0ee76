// What the enemy states share: the hero's place and state, ground distances,
// whether the agent has arrived, turning towards a point.
#pragma once

#include "platform/base/Math.h"

namespace zorvic::hero {
class Player;
}
namespace zorvic::platform {
class NavMeshAgent;
class Random;
class Transform;
}  // namespace zorvic::platform

namespace zorvic::enemies {

class Enemy;

namespace states {

// Squared distance on the ground plane.
float FlatSqr(const platform::Vector3& a, const platform::Vector3& b);
// No path pending and no farther to go than the stopping distance (always,
// without an agent or with the agent switched off).
bool Arrived(const platform::NavMeshAgent* agent);
void SetDestination(Enemy& enemy, const platform::Vector3& target);
void ClearPath(Enemy& enemy);
// Turns towards the point on the ground plane by a blend factor (clamped to 1).
void TurnTowards(platform::Transform& transform, const platform::Vector3& point, float factor);
platform::Vector3 HeroPosition(const hero::Player* player);
platform::Random& Rng();

}  // namespace states
}  // namespace zorvic::enemies
