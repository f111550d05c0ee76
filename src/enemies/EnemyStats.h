// EnemyStats: the numbers that make one enemy harder than another. A spawner
// holds one as the template of its group; every enemy gets its own copy.
// Radii are world units; every comparison the enemy makes uses their squares
// on the ground plane.
#pragma once

#include <memory>
#include <vector>

namespace zorvic::combat {
class IModifier;
}
namespace zorvic::platform {
class FieldReader;
}
namespace zorvic::items {
class ILootable;
}

namespace zorvic::enemies {

struct EnemyStats {
    float maxHealth = 10;
    float currentHealth = 10;
    float healthRegen = 0;
    float damage = 1;
    // Applied to the hero on every melee blow (shared by the group).
    std::vector<std::shared_ptr<combat::IModifier>> modifiers;
    float speed = 3;
    float attackRadius = 1.5f;
    float aggressionRadius = 5;
    float aggressionAttackRadius = 8;
    float chasingDistance = 10;
    float fleeDistance = 0;
    float attackSpeed = 1;  // attacks per second
    bool isPatrol = false;
    // What the hero receives on the kill; rebuilt by Enemy::UpdateLoot.
    std::vector<std::shared_ptr<items::ILootable>> loot;
    float expReward = 0;

    // Every field optional; a value no enemy could use (a speed of attack of
    // zero, a negative radius) is refused.
    void ReadFields(platform::FieldReader& reader);
};

}  // namespace zorvic::enemies
