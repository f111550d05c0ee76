// Income, capacity and upgrade prices of the mines. Wood and stone mines use
// closed formulas priced in gold; every other resource uses the special-mine
// curves, scaled so that the whole upgrade path costs a wanted sum and the top
// level earns a wanted income. Those curves are tables built once, on first use.
//
// The tier argument is accepted and ignored. The special-mine tables cover
// levels 0 to 202; another level throws std::out_of_range("level").
#pragma once

#include <functional>

#include "economy/Cost.h"
#include "economy/ResourceType.h"
#include "stats/StatType.h"

namespace zorvic::balance {

class Mines {
public:
    using Curve = std::function<float(int)>;

    // Ordinary mines know MineIncome and MineCapacity only: another kind throws
    // std::out_of_range("statType").
    static float GetValue(economy::ResourceType resource, stats::StatType statType, int level, int tier);
    static economy::Cost GetCost(economy::ResourceType resource, stats::StatType statType, int level,
                                 int tier);

    // MineCapacity: (0.4 L + 2) k income(L + 1); any other kind: k income(L).
    static float SpecialMineValue(economy::ResourceType resource, stats::StatType statType, int level);
    // q price(L), halved for MineCapacity, times the level-0 factor at level 0.
    static economy::Cost SpecialMineCost(economy::ResourceType resource, stats::StatType statType, int level);

    // s[i] = f(0) + ... + f(i - 1) for 0 <= i <= maxLevel, as a function of i
    // (another i throws std::out_of_range("level")).
    static Curve Integral(const Curve& f, int maxLevel);
    // wantSum / (f(1) + ... + f(cntLvl - 1)).
    static float GetPriceKoef(int cntLvl, const Curve& f, float wantSum);
    // wantSum / f(cntLvl).
    static float GetIncomeKoef(int cntLvl, const Curve& f, float wantSum);

    static constexpr int kTopLevel = 202;
};

}  // namespace zorvic::balance
