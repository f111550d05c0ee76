// StatIconPainter: the stat icons drawn in code, in the house style of the
// resource icons, for the stats the training base and the mines list
// ("StatAttack" ... "StatDefense", "StatMineIncome", "StatMineCapacity", as
// data/stats.json names them). They are light symbols: the row under them
// takes the stat's colour.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "client/IconCanvas.h"

namespace zorvic::client {

class StatIconPainter {
public:
    static constexpr std::array<std::string_view, 12> kNames = {
        "StatAttack",    "StatHealth",  "StatSpeed",      "StatAttackSpeed",
        "StatRegen",     "StatSplash",  "StatCrit",       "StatCritMult",
        "StatLifeSteal", "StatDefense", "StatMineIncome", "StatMineCapacity"};

    // Paints the named icon; nothing for a name it does not know.
    static std::optional<IconCanvas> Paint(std::string_view name, int size);
};

}  // namespace zorvic::client
