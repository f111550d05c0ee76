// PlayerSystem: drives the hero every frame. It reads the joystick and moves
// and turns the hero; while the stick rests it picks the closest target by
// itself (enemies within targetLockRadius, trees and stones within
// attackRadius), walks to a locked target and attacks it in range; it handles
// death and respawn at the closest respawn point, regeneration, the saved
// position (every 60th frame, and whenever the game stops so a quit keeps the
// last steps) and the attack timer. It also answers the
// target queries of attacks and effects (installed into the hero at start).
#pragma once

#include <vector>

#include "platform/base/Event.h"
#include "platform/base/Math.h"
#include "platform/ecs/Entity.h"
#include "platform/ecs/ISystem.h"

namespace zorvic::core {
class GameData;
}
namespace zorvic::platform {
class Filter;
class IJoystick;
class World;
}  // namespace zorvic::platform

namespace zorvic::hero {

struct PlayerComponent;

class Player;
class TargetPointer;

class PlayerSystem : public platform::ISystem {
public:
    PlayerSystem() = default;
    // Takes its queries back from a hero that is still there, and its stop
    // handler from the game data.
    ~PlayerSystem() override;
    PlayerSystem(const PlayerSystem&) = delete;
    PlayerSystem& operator=(const PlayerSystem&) = delete;

    void Start(platform::World& world) override;
    void Update(float deltaTime) override;

    // Attack targets within the hero's splash distance and in front of it, in
    // filter order, at most 4 (enemies and nodes alike).
    std::vector<platform::Entity> GetEnemiesNearby(Player& player);
    static bool IsInFront(const platform::Vector3& target, const platform::Vector3& position,
                          const platform::Vector3& forward);
    // Enemies within the radius of the hero, in filter order.
    std::vector<platform::Entity> GetEnemiesInRadius(float radius);
    // Up to length enemies, each the last in filter order within
    // lightningDistance of the one before (the hero first), never the given
    // target and never twice.
    std::vector<platform::Entity> GetChain(int length, float lightningDistance, platform::Entity target);

    // The candidate closest to the hero, locked when within its radius.
    void FindClosestTarget(platform::Filter& candidates);
    void SetState(PlayerComponent& component, int state);

private:
    platform::Vector3 TargetPosition(platform::Entity entity) const;
    void UpdateDead(PlayerComponent& component, float deltaTime);
    void UpdateAlive(PlayerComponent& component, float deltaTime);
    void Die(PlayerComponent& component);
    void RequestRespawnWindow(bool open);
    void SetTarget(platform::Entity target);
    void StopPath();
    void SavePosition();

    platform::World* world_ = nullptr;
    platform::Filter* players_ = nullptr;
    platform::Filter* targets_ = nullptr;
    platform::Filter* enemies_ = nullptr;
    platform::Filter* enemiesWithTarget_ = nullptr;
    platform::Filter* spawns_ = nullptr;
    TargetPointer* targetPointer_ = nullptr;
    Player* player_ = nullptr;
    Player* queried_ = nullptr;  // the hero the queries were installed into
    core::GameData* gameData_ = nullptr;
    platform::EventHandle stoppedHandler_ = 0;
};

}  // namespace zorvic::hero
