/*
 * Small helpers that take over the null checks for the enemy states, so an enemy without an agent
 * or a scene without a hero needs no special case there.
 */
#include "enemies/states/StateSupport.h"

#include <algorithm>

#include "enemies/Enemy.h"
#include "hero/Player.h"
#include "platform/base/Service.h"
#include "platform/ecs/World.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/scene/Transform.h"
#include "platform/services/Random.h"

namespace zorvic::enemies::states {

using platform::Vector3;

// Callers compare this with squared radii: 3 along x and 4 along z give 25, whatever the
// difference in height.
float FlatSqr(const Vector3& a, const Vector3& b) {
    const float dx = b.x - a.x;
    const float dz = b.z - a.z;
    return dx * dx + dz * dz;
}

bool Arrived(const platform::NavMeshAgent* agent) {
    if (!agent || !agent->IsActiveAndEnabled()) return true;
    // A pending path doesn't count as arrived, however short the remaining distance reads.
    return !agent->PathPending() && agent->RemainingDistance() <= agent->stoppingDistance;
}

void SetDestination(Enemy& enemy, const Vector3& target) {
    if (enemy.navMeshAgent) enemy.navMeshAgent->SetDestination(target);
}

void ClearPath(Enemy& enemy) {
    if (enemy.navMeshAgent) enemy.navMeshAgent->ResetPath();
}

void TurnTowards(platform::Transform& transform, const Vector3& point, float factor) {
    Vector3 direction = point - transform.Position();
    direction.y = 0;
    // Standing on the point leaves no direction, and normalizing zero would give NaN.
    if (glm::dot(direction, direction) <= 1e-8f) return;
    const platform::Quaternion look = glm::quatLookAtLH(glm::normalize(direction), Vector3(0, 1, 0));
    // Lerp on quaternions takes only 0 to 1, and a long frame can ask for more.
    const float t = std::clamp(factor, 0.0f, 1.0f);
    platform::Quaternion from = transform.Rotation();
    // The shorter way round.
    if (glm::dot(from, look) < 0) from = -from;
    // A straight blend of two unit quaternions comes out shorter than 1 and has to be normalized
    // to be a rotation again.
    transform.SetRotation(glm::normalize(glm::lerp(from, look, t)));
}

Vector3 HeroPosition(const hero::Player* player) {
    // Without a hero the answer is the world's origin, so callers who must tell the two apart
    // check the pointer themselves.
    return player ? player->GetTransform().Position() : Vector3(0);
}

platform::Random& Rng() {
    return platform::Service<platform::Random>::Get();
}

}  // namespace zorvic::enemies::states
