// The hero's experience curve.
#pragma once

namespace zorvic::balance {

class Player {
public:
    // Experience needed to finish a level: a table up to level 10, then 20 % more per level.
    static float GetExp(int level);
};

}  // namespace zorvic::balance
