// Card requirements of the skill deck.
#pragma once

namespace zorvic::balance {

class Skills {
public:
    // Duplicate cards needed to raise a skill from the level.
    static int GetRequiredOnLevelUp(int level) { return 5 * level + 5; }
};

}  // namespace zorvic::balance
