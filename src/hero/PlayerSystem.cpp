/*
 * Runs the hero's frame as a fixed chain: Update takes the first PlayerComponent, hands it to the
 * dead or the alive branch, then checks for death, regenerates and caps health, and last lets the
 * hero process its attack. The alive branch turns the stick into velocity or acts on a lock, and
 * its target search sets up the lock for the next frame. Health, life state and lock live on the
 * Player, while this class keeps filters, cached pointers and the target index. Start must run
 * before Update and the queries, which use the filters it fetches.
 */
#include "hero/PlayerSystem.h"

#include <algorithm>
#include <cmath>

#include "combat/AttackTargetComponent.h"
#include "combat/DisabledTargetMarker.h"
#include "combat/EnemyTargetMarker.h"
#include "combat/HasTargetMarker.h"
#include "core/GameData.h"
#include "core/InPoolMarker.h"
#include "core/LevelLoader.h"
#include "core/Vector3Extensions.h"
#include "hero/Player.h"
#include "hero/PlayerComponent.h"
#include "hero/RespawnComponent.h"
#include "hero/TargetPointer.h"
#include "platform/animation/Animator.h"
#include "platform/base/Service.h"
#include "platform/base/Time.h"
#include "platform/ecs/World.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/scene/Transform.h"
#include "platform/services/IJoystick.h"
#include "ui/OpenWindowComponent.h"
#include "ui/WindowButtonType.h"
#include "ui/WindowMode.h"
#include "ui/WindowType.h"

namespace zorvic::hero {

using combat::AttackTargetComponent;
using combat::DisabledTargetMarker;
using core::Vector3Extensions;
using platform::Entity;
using platform::Vector3;
using stats::StatType;

namespace {

constexpr float kTurnRate = 10;
constexpr float kDeathTime = 3;
constexpr std::size_t kNearbyLimit = 4;

// The direction must not be zero or vertical, or the rotation has no defined axes; TurnTowards
// flattens and checks it first.
platform::Quaternion LookRotation(const Vector3& direction) {
    return glm::quatLookAtLH(glm::normalize(direction), Vector3(0, 1, 0));
}

void TurnTowards(platform::Transform& transform, const Vector3& direction, float deltaTime) {
    // Height is dropped so that the hero does not tilt towards a target above or below it.
    const Vector3 flat(direction.x, 0, direction.z);
    if (glm::length(flat) <= 1e-6f) return;
    // The share of the remaining turn made this frame: 0.02 s gives 0.2, and from 0.1 s on the
    // turn is finished at once. Without the clamp a long frame would overshoot.
    const float t = std::clamp(deltaTime * kTurnRate, 0.0f, 1.0f);
    transform.SetRotation(glm::slerp(transform.Rotation(), LookRotation(flat), t));
}

}  // namespace

void PlayerSystem::Start(platform::World& world) {
    world_ = &world;
    using platform::With;
    using platform::Without;
    players_ = &world.GetFilter<With<PlayerComponent>>();
    using Targets = platform::View<combat::AttackTargetComponent>;
    // Disabled and pooled targets are left out of all three target views, so what is picked from
    // them needs no further check for those markers.
    targets_ = Targets(world.GetFilter<With<combat::AttackTargetComponent>,
                                       Without<combat::DisabledTargetMarker, core::InPoolMarker>>());
    enemies_ = Targets(world.GetFilter<With<combat::AttackTargetComponent, combat::EnemyTargetMarker>,
                                       Without<combat::DisabledTargetMarker, core::InPoolMarker>>());
    enemiesWithTarget_ = Targets(world.GetFilter<With<combat::AttackTargetComponent, combat::HasTargetMarker>,
                                                 Without<combat::DisabledTargetMarker, core::InPoolMarker>>());
    spawns_ = world.GetView<With<RespawnComponent>>();
    targetIndex_.Start(world);
    targetPointer_ = platform::Service<TargetPointer>::Find();
    player_ = platform::Service<Player>::Find();
    // Other code reaches the hero's target queries through this registration, which holds a bare
    // pointer; the destructor must take it back.
    platform::Service<combat::ITargetQueries>::Set(this);
    if (auto* gameData = platform::Service<core::GameData>::Find()) {
        gameStopped_ = gameData->onGameStopped.Subscribe([this] { SavePosition(); });
    }
    // The training base's modifiers come with the world scene, after the hero: until it is in, the
    // maximum is the untrained one and a trained hero's saved health must not be cut down to it.
    if (platform::Service<core::LevelLoader>::Find()) {
        gameLoaded_ = false;
        loaded_ = core::LevelLoader::OnGameLoaded.Subscribe([this] { gameLoaded_ = true; });
    }
}

PlayerSystem::~PlayerSystem() {
    platform::Service<combat::ITargetQueries>::Unset(this);
}

void PlayerSystem::SavePosition() {
    if (players_->IsEmpty()) return;
    PlayerComponent& component = players_->Get<PlayerComponent>(0);
    // A dead hero is about to be moved to a respawn point; its body's place is not kept.
    if (!component.player || component.player->state == PlayerState::Death) return;
    component.lastPosition.SetValue(component.player->GetTransform().Position());
}

// The live transform is preferred; the stored position serves targets that have none.
Vector3 PlayerSystem::TargetPosition(const combat::AttackTargetComponent& target) {
    return target.transform ? target.transform->Position() : target.position;
}

Vector3 PlayerSystem::TargetPosition(Entity entity) const {
    const auto* target = world_->TryGet<combat::AttackTargetComponent>(entity);
    return target ? TargetPosition(*target) : Vector3(0);
}

// A null entity releases the lock. Without a pointer object the target and its mode are set here
// together, so that Locked goes with a non-null target.
void PlayerSystem::SetTarget(Entity target) {
    if (targetPointer_) {
        targetPointer_->SetTarget(target);
        return;
    }
    // Without a pointer in the scene the lock still works; only the marker is missing.
    if (!player_) return;
    player_->target = target;
    player_->targetMode = target ? TargetMode::Locked : TargetMode::Looking;
}

void PlayerSystem::SetState(PlayerComponent& component, HeroAnimationState state) {
    Player* player = component.player;
    if (!player) return;
    player->SetAnimationState(state);
    // Leaving the swing for another animation also ends the attack, which lets UpdateAlive walk to
    // the target again.
    if (state != HeroAnimationState::Swing) player->attackState = false;
}

void PlayerSystem::StopPath() {
    if (player_ && player_->navMeshAgent && player_->navMeshAgent->HasPath())
        player_->navMeshAgent->ResetPath();
}

// Does nothing until a PlayerComponent with a player exists. player_ is renewed here each frame
// because StopPath, SetTarget, the respawn window and the target queries use it instead of the
// component.
void PlayerSystem::Update(float deltaTime) {
    if (players_->IsEmpty()) return;
    PlayerComponent& component = players_->Get<PlayerComponent>(0);
    if (!component.player) return;
    player_ = component.player;
    Player& player = *player_;

    if (player.state == PlayerState::Death) {
        UpdateDead(component, deltaTime);
    } else {
        UpdateAlive(component, deltaTime);
    }
    // A dying hero keeps its empty health while the timer runs, so the timer check stops Die from
    // starting the wait afresh every frame.
    if (player.currentHealth.Value() <= 0 && component.deathTimer <= 0) Die(component);

    const float health = player.Stat(StatType::Health);
    // A dead hero does not regenerate, or its health would climb before the respawn sets it. The
    // step may pass the maximum, and the cap below then cuts it: 99.5 of 100 with a gain of 1
    // becomes 100.5, then 100.
    if (player.currentHealth.Value() < health && player.state != PlayerState::Death) {
        // Without regeneration there is nothing to write (and to save).
        if (const float regen = player.Stat(StatType::Regen) * deltaTime; regen != 0)
            player.currentHealth.SetValueUnsaved(player.currentHealth.Value() + regen);
    }
    if (gameLoaded_ && player.currentHealth.Value() > health) player.currentHealth.SetValue(health);

    // Comes after the branches above, so an attackState set this frame is already seen by the
    // attack.
    player.ProcessAttack(deltaTime);
    player.UpdateHealthView();
}

// Counts the death time down and, once it is spent, brings the hero back in one frame. The life
// state becomes Idle here, so UpdateAlive takes over from the next frame.
void PlayerSystem::UpdateDead(PlayerComponent& component, float deltaTime) {
    Player& player = *component.player;
    component.deathTimer -= deltaTime;
    if (component.deathTimer > 0) return;
    SetState(component, HeroAnimationState::Idle);
    player.state = PlayerState::Idle;

    const Vector3 here = player.GetTransform().Position();
    Vector3 spawn(0);
    float best = 0;
    bool found = false;
    spawns_.Each([&](Entity, const RespawnComponent& point) {
        if (!point.transform) return;
        const Vector3 at = point.transform->Position();
        const float distance = Vector3Extensions::FastDistance(here, at);
        // The found flag lets the first usable point in whatever its distance, since best starts
        // at 0. Points without a transform are skipped, and with no usable point the spawn stays
        // at the world origin.
        if (!found || distance < best) {
            found = true;
            best = distance;
            spawn = at;
        }
    });
    if (player.navMeshAgent && player.navMeshAgent->IsActiveAndEnabled()) {
        player.navMeshAgent->Warp(spawn);
    } else {
        player.GetTransform().SetPosition(spawn);
    }
    // A tenth of the maximum, so 200 gives 20. It has to be set before returning to Update, whose
    // death check follows at once and would see the old empty health with the timer already spent.
    player.currentHealth.SetValue(0.1f * player.Stat(StatType::Health));
    RequestRespawnWindow(false);
    // Undoes the marker set in Die, so that filters which exclude disabled targets can hold the
    // hero again.
    world_->Remove<combat::DisabledTargetMarker>(player.entity);
}

// Works in two passes: the first moves or turns the hero by stick or lock, the second looks for a
// target or acts on the locked one. The first may release the lock, so the second reads targetMode
// afresh.
void PlayerSystem::UpdateAlive(PlayerComponent& component, float deltaTime) {
    Player& player = *component.player;
    platform::Transform& transform = player.GetTransform();
    // The locked entity may have been destroyed since the last frame; dropping to Looking keeps
    // the lock branches below from using it.
    if (!world_->IsAlive(player.target)) player.targetMode = TargetMode::Looking;

    const auto* joystick = platform::Service<platform::IJoystick>::Find();
    const float horizontal = joystick ? joystick->Horizontal() : 0;
    const float vertical = joystick ? joystick->Vertical() : 0;
    // The stick maps straight onto the world's axes, not the hero's: up is +z and right is +x.
    player.direction = Vector3(0, 0, 1) * vertical + Vector3(1, 0, 0) * horizontal;

    platform::NavMeshAgent* agent = player.navMeshAgent;
    if (player.animator && agent) {
        const Vector3 velocity = agent->Velocity();
        // Looked up again only when the hero's animator plays another controller.
        if (player.animator != speedAnimator_ || player.animator->Controller() != speedController_) {
            speedAnimator_ = player.animator;
            speedController_ = player.animator->Controller();
            speedParameter_ = player.animator->ParameterIndex("Speed");
        }
        // The animator gets the squared speed, so its thresholds must be squared too: a velocity
        // of (3, 0, 4) arrives as 25, not 5.
        player.animator->SetFloat(speedParameter_, glm::dot(velocity, velocity));
    }

    if (glm::length(player.direction) > 0) {
        player.TrailEnd();
        // Normalizing makes the tilt irrelevant: a stick at (0.3, 0.4), length 0.5, still gives
        // the agent's full speed.
        if (agent) agent->SetVelocity(glm::normalize(player.direction) * agent->speed);
        // Steering by hand overrides a lock, so the hero is not pulled back to its old target.
        SetTarget(Entity::Null());
        TurnTowards(transform, player.direction, deltaTime);
        // Pushing into what it cannot slide along, the hero stands instead of running on the spot.
        SetState(component, agent && agent->Blocked() ? HeroAnimationState::Idle : HeroAnimationState::Run);
    } else if (player.targetMode != TargetMode::Locked) {
        // With neither stick nor lock the hero must also drop its path, or the agent would go on
        // to the last destination.
        SetState(component, HeroAnimationState::Idle);
        StopPath();
    } else if (world_->Has<combat::DisabledTargetMarker>(player.target)) {
        SetTarget(Entity::Null());
    } else if (world_->Has<combat::AttackTargetComponent>(player.target)) {
        TurnTowards(transform, TargetPosition(player.target) - transform.Position(), deltaTime);
    } else {
        SetTarget(Entity::Null());
    }

    if (platform::Time::frameCount % 60 == 0) SavePosition();

    // A target locked by this search is acted on from the next frame, as the distance checks sit
    // in the other branch.
    if (player.targetMode == TargetMode::Looking) {
        if (enemiesWithTarget_.IsEmpty()) {
            FindClosestTarget(targets_);
        } else {
            // Targets carrying HasTargetMarker get the first pick; the full list is tried only if
            // none of them could be locked.
            FindClosestTarget(enemiesWithTarget_);
            if (player.targetMode != TargetMode::Locked) FindClosestTarget(targets_);
        }
    } else if (world_->Has<combat::DisabledTargetMarker>(player.target)) {
        player.targetMode = TargetMode::Looking;
    } else {
        const Vector3 targetPosition = TargetPosition(player.target);
        const float distance = Vector3Extensions::FastDistance(transform.Position(), targetPosition);
        // Both radii are squared to match FastDistance. With a lock radius of 8 and an attack
        // radius of 2 the limits are 64 and 4, so a target 5 units away (25) is walked to.
        const float lock = component.targetLockRadius * component.targetLockRadius;
        const float attack = component.attackRadius * component.attackRadius;
        if (distance > lock) {
            // Released: the hero goes idle instead of walking after it.
            SetTarget(Entity::Null());
            SetState(component, HeroAnimationState::Idle);
        } else if (distance <= attack) {
            // Setting attackState also holds the walking branch back, so a target that steps out
            // of range is not followed until the flag is cleared.
            player.attackState = true;
            StopPath();
        } else if (player.canMove && !player.attackState) {
            SetState(component, HeroAnimationState::Run);
            if (agent) agent->SetDestination(targetPosition);
        }
    }
}

// Starts the death that UpdateDead later ends: the marker, the timer and the window request set
// here are each answered there. The timer and life state are in place before OnDeath runs.
void PlayerSystem::Die(PlayerComponent& component) {
    Player& player = *component.player;
    if (player.inDungeon) {
        player.inDungeon = false;
        SetTarget(Entity::Null());
    }
    if (player.entity) world_->Set<combat::DisabledTargetMarker>(player.entity);
    SetState(component, HeroAnimationState::Death);
    component.deathTimer = kDeathTime;
    player.state = PlayerState::Death;
    player.OnDeath();
    RequestRespawnWindow(true);
}

// Open and close both go out as the same component on the hero's entity, so a later request is set
// over an earlier one. Without a live hero entity nothing is requested.
void PlayerSystem::RequestRespawnWindow(bool open) {
    if (!player_ || !world_->IsAlive(player_->entity)) return;
    world_->Set<ui::OpenWindowComponent>(
        player_->entity,
        ui::OpenWindowComponent{ui::WindowType::Respawn,
                                open ? ui::WindowButtonType::Open : ui::WindowButtonType::Close,
                                ui::WindowMode::Single});
}

// The incoming value of best is ignored, as the first candidate is taken whatever its distance. It
// comes back squared, and means something only when the returned entity is not null.
Entity PlayerSystem::ClosestByScan(const platform::View<combat::AttackTargetComponent>& candidates,
                                   const Vector3& here, float& best) const {
    Entity closest;
    candidates.Each([&](Entity candidate, const combat::AttackTargetComponent& target) {
        const float distance = Vector3Extensions::FastDistance(here, TargetPosition(target));
        // Strictly closer replaces: the first of equals wins.
        if (closest.IsNull() || distance < best) {
            closest = candidate;
            best = distance;
        }
    });
    return closest;
}

// Looks for the closest candidate first and checks its radius afterwards, so at most one lock is
// made per call and an unsuccessful search leaves the current target alone.
void PlayerSystem::FindClosestTarget(const platform::View<combat::AttackTargetComponent>& candidates) {
    if (!player_) return;
    const auto* component = players_->IsEmpty() ? nullptr : &players_->Get<PlayerComponent>(0);
    if (!component) return;
    const Vector3 here = player_->GetTransform().Position();
    // Only a candidate within the larger radius can be locked, and the closest
    // of all is then among those: the index hands over the few near the hero.
    const float reach = std::max(component->targetLockRadius, component->attackRadius);
    const float reachSquared = reach * reach;
    const platform::Filter& filter = candidates.GetFilter();
    Entity closest;
    float best = 0;
    bool tied = false;
    targetIndex_.Near(here, reach, [&](Entity candidate, const combat::AttackTargetComponent&, const Vector3& at) {
        const float distance = Vector3Extensions::FastDistance(here, at);
        // The index also hands over pooled, disabled and somewhat farther targets, so both
        // distance and membership in the caller's filter are tested here.
        if (distance > reachSquared || !filter.Contains(candidate)) return;
        if (closest.IsNull() || distance < best) {
            closest = candidate;
            best = distance;
            // A closer candidate makes an earlier tie meaningless: distances 9, 9, 4 end untied,
            // while 9, 4, 4 end tied.
            tied = false;
        } else if (distance == best) {
            tied = true;
        }
    });
    // Which of equals comes first is the filter's order, which the index does not keep.
    if (tied) closest = ClosestByScan(candidates, here, best);
    if (closest.IsNull()) return;
    // Only the closest one is tested against its own radius. With radii of 8 for enemies and 3 for
    // the rest, a tree at 5 units (25 over 9) gives no lock, even with an enemy at 6.
    const float radius = world_->Has<combat::EnemyTargetMarker>(closest) ? component->targetLockRadius
                                                                         : component->attackRadius;
    if (best <= radius * radius) SetTarget(closest);
}

// True within 60 degrees of forward, which must have unit length, since the cosine has to exceed
// 0.5. The view point lies 0.2 behind the position, so a target standing right on it still counts.
// From the origin facing +z, a target at (1, 0, 1) gives about 0.77 and passes; one at (2, 0, 0)
// gives about 0.1 and fails.
bool PlayerSystem::IsInFront(const Vector3& target, const Vector3& position, const Vector3& forward) {
    const Vector3 toTarget = target - (position - 0.2f * forward);
    const float length = glm::length(toTarget);
    if (length <= 0) return false;
    return glm::dot(forward, toTarget / length) > 0.5f;
}

// Returns at most kNearbyLimit targets, the first that match in the view's order and not the
// nearest. Range is measured on the ground, but the angle in IsInFront counts height too.
std::vector<Entity> PlayerSystem::TargetsInFront(const platform::Transform& from, float distance) {
    std::vector<Entity> nearby;
    const Vector3 here = from.Position();
    const Vector3 forward = from.Forward();
    const float reach = distance * distance;
    for (auto [candidate, target] : targets_.Iterate()) {
        if (nearby.size() >= kNearbyLimit) break;
        const Vector3 at = TargetPosition(target);
        if (Vector3Extensions::FastDistance(here, at) <= reach && IsInFront(at, here, forward)) {
            nearby.push_back(candidate);
        }
    }
    return nearby;
}

std::vector<Entity> PlayerSystem::EnemiesInRadius(float radius) {
    std::vector<Entity> found;
    if (!player_) return found;
    const Vector3 here = player_->GetTransform().Position();
    enemies_.Each([&](Entity enemy, const combat::AttackTargetComponent& target) {
        if (Vector3Extensions::FastDistance(here, TargetPosition(target)) <= radius * radius)
            found.push_back(enemy);
    });
    return found;
}

// Each hop is measured from the enemy before it, and the first from the hero. With a reach of 5
// and enemies 4 and 8 units away in one line, the second is reached through the first. The chain
// ends early when no unused enemy is in reach, and is empty without a hero or for a length of 0 or
// less.
std::vector<Entity> PlayerSystem::Chain(int length, float lightningDistance, Entity exclude) {
    std::vector<Entity> chain;
    if (!player_) return chain;
    Vector3 from = player_->GetTransform().Position();
    const float reach = lightningDistance * lightningDistance;
    while (static_cast<int>(chain.size()) < length) {
        Entity next;
        Vector3 nextAt(0);
        enemies_.Each([&](Entity enemy, const combat::AttackTargetComponent& at) {
            if (enemy == exclude) return;
            // An enemy already in the chain is skipped, or the chain could jump back and forth
            // between two neighbours.
            if (std::find(chain.begin(), chain.end(), enemy) != chain.end()) return;
            const Vector3 position = TargetPosition(at);
            if (Vector3Extensions::FastDistance(from, position) <= reach) {
                next = enemy;
                nextAt = position;
            }
        });
        if (next.IsNull()) break;
        chain.push_back(next);
        from = nextAt;
    }
    return chain;
}

}  // namespace zorvic::hero
