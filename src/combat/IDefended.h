// Something defended by enemy spawners (a tree, a stone, another spawner's
// group): hitting it alerts every spawner in Defenders.
#pragma once

#include <vector>

namespace zorvic::combat {

class IDefenderSpawner;

class IDefended {
public:
    virtual const std::vector<IDefenderSpawner*>& GetDefenders() const = 0;

protected:
    ~IDefended() = default;
};

}  // namespace zorvic::combat
