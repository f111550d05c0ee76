// A spawner whose enemies defend something (a tree, a stone, another
// spawner's enemies): hitting what they defend sets every enemy it has out
// on aggression for a while.
#pragma once

namespace zorvic::combat {

class IDefenderSpawner {
public:
    virtual ~IDefenderSpawner() = default;
    virtual void AlertSpawned(float aggressionSeconds) = 0;
};

}  // namespace zorvic::combat
