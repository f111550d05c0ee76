// PlayerSystem: drives the hero every frame. It reads the joystick and moves
// and turns the hero (sliding along trees and stones in the way, and standing,
// not running, while it pushes where it cannot go); while the stick rests it picks the closest target by
// itself (enemies within targetLockRadius, trees and stones within
// attackRadius), walks to a locked target and attacks it in range; it handles
// death and respawn at the closest respawn point, regeneration (its cap on the
// health waits for the world, which brings the training modifiers), the saved
// position (every 60th frame, and whenever the game stops so a quit keeps the
// last steps) and the attack timer. It also answers the target queries of
// attacks and effects, as the ITargetQueries service while it exists.
#pragma once

#include <vector>

#include "combat/ITargetQueries.h"
#include "hero/HeroAnimationState.h"
#include "hero/TargetIndex.h"
#include "platform/base/Event.h"
#include "platform/base/Math.h"
#include "platform/ecs/Entity.h"
#include "platform/ecs/ISystem.h"
#include "platform/ecs/View.h"

namespace zorvic::core {
class GameData;
}
namespace zorvic::combat {
struct AttackTargetComponent;
}  // namespace zorvic::combat
namespace zorvic::platform {
class Animator;
class AnimatorController;
class IJoystick;
class World;
}  // namespace zorvic::platform

namespace zorvic::hero {

struct PlayerComponent;
struct RespawnComponent;

class Player;
class TargetPointer;

class PlayerSystem : public platform::ISystem, public combat::ITargetQueries {
public:
    PlayerSystem() = default;
    // Takes its queries off the registry.
    ~PlayerSystem() override;
    PlayerSystem(const PlayerSystem&) = delete;
    PlayerSystem& operator=(const PlayerSystem&) = delete;

    void Start(platform::World& world) override;
    void Update(float deltaTime) override;

    std::vector<platform::Entity> TargetsInFront(const platform::Transform& from, float distance) override;
    static bool IsInFront(const platform::Vector3& target, const platform::Vector3& position,
                          const platform::Vector3& forward);
    std::vector<platform::Entity> EnemiesInRadius(float radius) override;
    std::vector<platform::Entity> Chain(int length, float lightningDistance,
                                        platform::Entity exclude) override;

    // The candidate closest to the hero, locked when within its radius.
    void FindClosestTarget(const platform::View<combat::AttackTargetComponent>& candidates);
    void SetState(PlayerComponent& component, HeroAnimationState state);

private:
    static platform::Vector3 TargetPosition(const combat::AttackTargetComponent& target);
    platform::Vector3 TargetPosition(platform::Entity entity) const;
    void UpdateDead(PlayerComponent& component, float deltaTime);
    void UpdateAlive(PlayerComponent& component, float deltaTime);
    void Die(PlayerComponent& component);
    void RequestRespawnWindow(bool open);
    void SetTarget(platform::Entity target);
    void StopPath();
    void SavePosition();
    // Every candidate in turn: the first of equally close ones wins.
    platform::Entity ClosestByScan(const platform::View<combat::AttackTargetComponent>& candidates,
                                   const platform::Vector3& here, float& best) const;

    platform::World* world_ = nullptr;
    platform::Filter* players_ = nullptr;
    platform::View<combat::AttackTargetComponent> targets_;
    platform::View<combat::AttackTargetComponent> enemies_;
    platform::View<combat::AttackTargetComponent> enemiesWithTarget_;
    platform::View<RespawnComponent> spawns_;
    TargetIndex targetIndex_;
    const platform::Animator* speedAnimator_ = nullptr;
    const platform::AnimatorController* speedController_ = nullptr;
    int speedParameter_ = -1;
    TargetPointer* targetPointer_ = nullptr;
    Player* player_ = nullptr;
    platform::Subscription gameStopped_;
    // False while a level loader is still bringing the world (and its stat modifiers) in.
    bool gameLoaded_ = true;
    platform::Subscription loaded_;
};

}  // namespace zorvic::hero
