/*
 * Keeps a shooter between too near and out of reach by moving it in separate legs. Enter picks the
 * first leg, away from the hero, or goes to Attack when the hero is far enough off. ProcessState
 * waits for each leg to end and only then measures the hero's distance again.
 */
#include "enemies/states/Flee.h"

#include <cmath>

#include "enemies/Enemy.h"
#include "enemies/states/StateSupport.h"
#include "hero/Player.h"
#include "platform/base/Service.h"
#include "platform/scene/Transform.h"

namespace zorvic::enemies {

using platform::Vector3;

namespace {

// Points closer than a millionth of a unit give a zero vector rather than a division by zero; the
// destination built from it is then the enemy's own place.
Vector3 FlatDirection(const Vector3& from, const Vector3& to) {
    Vector3 d = to - from;
    d.y = 0;
    const float length = glm::length(d);
    return length > 1e-6f ? d / length : Vector3(0);
}

}  // namespace

void Flee::Init(ITypedStateController<Enemy>& controller, Enemy& unit) {
    EnemyState::Init(controller, unit);
    player_ = platform::Service<hero::Player>::Find();
}

void Flee::Enter() {
    Enemy& enemy = *statable;
    if (!player_) player_ = platform::Service<hero::Player>::Find();
    if (statable->HeroUntargetable()) stateController->ChangeState(StateType::MoveToSpawner);
    const Vector3 here = enemy.GetTransform().Position();
    const Vector3 hero = states::HeroPosition(player_);
    const float flee = enemy.stats.fleeDistance;
    if (states::FlatSqr(here, hero) < flee * flee) {
        // The run is measured from the enemy, not from the hero: hero at x 0, enemy at x 2 and
        // fleeDistance 6 give a destination at x 8.
        states::SetDestination(enemy, here + FlatDirection(hero, here) * flee);
    } else {
        stateController->ChangeState(StateType::Attack);
    }
}

void Flee::Exit() {
    states::ClearPath(*statable);
}

void Flee::ProcessState(float /*deltaTime*/) {
    Enemy& enemy = *statable;
    const Vector3 here = enemy.GetTransform().Position();
    const float chase = enemy.stats.chasingDistance;
    // The steps below still run: they see the way home being planned and wait.
    if (states::FlatSqr(here, enemy.chillingPosition) > chase * chase)
        stateController->ChangeState(StateType::MoveToSpawner);
    if (!states::Arrived(enemy.navMeshAgent)) return;
    const Vector3 hero = states::HeroPosition(player_);
    const float distance = std::sqrt(states::FlatSqr(here, hero));
    if (distance <= enemy.stats.attackRadius) {
        stateController->ChangeState(StateType::Attack);
    } else {
        // The half unit extra puts the enemy clearly inside its reach: at distance 10 with
        // attackRadius 7 it walks 3.5 and stops 6.5 away.
        states::SetDestination(enemy,
                               here + FlatDirection(here, hero) * (distance - enemy.stats.attackRadius + 0.5f));
    }
}

}  // namespace zorvic::enemies
