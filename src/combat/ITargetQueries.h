// ITargetQueries: the target searches that attacks and effects ask for (the
// hero's splash, counter-attack and lightning chain). The hero's system answers
// them while it runs, registered as the service; users look it up when they
// need it, so nobody holds a query past the system's life.
#pragma once

#include <vector>

#include "platform/ecs/Entity.h"

namespace zorvic::platform {
class Transform;
}

namespace zorvic::combat {

class ITargetQueries {
public:
    // Attack targets within distance of from and in front of it, in filter
    // order, at most 4 (enemies and nodes alike).
    virtual std::vector<platform::Entity> TargetsInFront(const platform::Transform& from, float distance) = 0;
    // Enemies within the radius of the hero, in filter order.
    virtual std::vector<platform::Entity> EnemiesInRadius(float radius) = 0;
    // Up to length enemies, each the last in filter order within
    // lightningDistance of the one before (the hero first), never exclude and
    // never twice.
    virtual std::vector<platform::Entity> Chain(int length, float lightningDistance,
                                                platform::Entity exclude) = 0;

protected:
    ~ITargetQueries() = default;
};

}  // namespace zorvic::combat
