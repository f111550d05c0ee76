// What a carrier (an effect that sits with an attacker and acts on its blows)
// needs of the fighter holding it: where it stands, what it strikes, the live
// enemies around it, its stats and its effect looks. The hero serves it. A
// carrier bound to no attacker (an item in a shop, an unequipped weapon) does
// nothing.
#pragma once

#include <vector>

#include "platform/base/Math.h"
#include "platform/ecs/Entity.h"
#include "stats/StatType.h"

namespace zorvic::platform {
class Scene;
class World;
}  // namespace zorvic::platform
namespace zorvic::stats {
class Stat;
}

namespace zorvic::effects {

struct FXConfig;

class IAttacker {
public:
    virtual platform::Vector3 AttackerPosition() = 0;
    // The locked target (normally the one just struck); Null when none.
    virtual platform::Entity CurrentTarget() = 0;
    // Up to `length` live enemies, hop by hop from the attacker, each within
    // `hop` of the point before, never `excluded` and none twice.
    virtual std::vector<platform::Entity> ChainTargets(int length, float hop, platform::Entity excluded) = 0;
    // Every live enemy within `radius` of the attacker.
    virtual std::vector<platform::Entity> EnemiesInRadius(float radius) = 0;
    // Null when the attacker has no stat of that kind.
    virtual stats::Stat* AttackerStat(stats::StatType type) = 0;
    virtual platform::World& AttackerWorld() = 0;
    virtual platform::Scene& AttackerScene() = 0;
    virtual const FXConfig& Fx() = 0;

protected:
    ~IAttacker() = default;
};

}  // namespace zorvic::effects
