// StatIconPainter: the stat icons drawn in code, in the house style of the
// resource icons, one for every stat data/stats.json names an icon for
// ("StatAttack" ... "StatWoodPerHit"), so every stat row, medal and goal
// shows a picture. They are light symbols: the row under them takes the
// stat's colour.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "client/IconCanvas.h"

namespace zorvic::client {

class StatIconPainter {
public:
    static constexpr std::array<std::string_view, 33> kNames = {"StatAttack",
                                                                "StatHealth",
                                                                "StatSpeed",
                                                                "StatAttackSpeed",
                                                                "StatRegen",
                                                                "StatSplash",
                                                                "StatCrit",
                                                                "StatCritMult",
                                                                "StatLifeSteal",
                                                                "StatDefense",
                                                                "StatMineIncome",
                                                                "StatMineCapacity",
                                                                "StatBash",
                                                                "StatCounterAttack",
                                                                "StatEvasion",
                                                                "StatGoldDrop",
                                                                "StatGoldIncome",
                                                                "StatHealthPerKill",
                                                                "StatHealthPerMine",
                                                                "StatLifeSteelChance",
                                                                "StatLuck",
                                                                "StatMeleeResistance",
                                                                "StatRangeResistance",
                                                                "StatMineAddIncome",
                                                                "StatReturnDamage",
                                                                "StatSplashChance",
                                                                "StatStoneDamage",
                                                                "StatStoneDrop",
                                                                "StatStonePerHit",
                                                                "StatStrongHit",
                                                                "StatWoodDamage",
                                                                "StatWoodDrop",
                                                                "StatWoodPerHit"};

    // Paints the named icon; nothing for a name it does not know.
    static std::optional<IconCanvas> Paint(std::string_view name, int size);
};

}  // namespace zorvic::client
