/*
 * Gives the experience a level needs, from a table or by growth.
 */
#include "balance/Player.h"

#include <array>

#include "balance/BalanceMath.h"

namespace zorvic::balance {

float Player::GetExp(int level) {
    static constexpr std::array<float, 10> kTable = {50, 80, 120, 200, 300, 400, 500, 700, 900, 1200};
    if (level >= 1 && level <= 10) return kTable[static_cast<std::size_t>(level - 1)];
    // Level 11 needs 1200 * 1.2 = 1440.
    return 1200.0f * Pow(1.2f, ToFloat(Whole{level} - 10));
}

}  // namespace zorvic::balance
