/*
 * Computes what a training level gives for a stat and what it costs in wood. Values are piecewise
 * linear in the level, often with a separate first step. Prices take one of two routes, a linear
 * formula with a steeper part or a base times the special factor, and both then share the same
 * exponential growth at high levels.
 */
#include "balance/TrainingBase.h"

#include <cmath>

#include <stdexcept>

#include "balance/BalanceMath.h"

namespace zorvic::balance {

using stats::StatType;

float TrainingBase::GetValue(StatType statType, int level) {
    const auto l = static_cast<float>(level);
    // Levels below 0 are never bought; they read as level 0.
    const bool none = level <= 0;
    switch (statType) {
        case StatType::Attack:
            return none ? 0.0f : l;
        case StatType::Health:
            return none ? 0.0f : 10.0f * l;
        case StatType::Speed:
            // The slope drops after level 10 without a jump: level 10 gives 50 and level 12 gives
            // 52.
            return none ? 0.0f : level <= 10 ? 5.0f * l : 50.0f + static_cast<float>(level - 10);
        case StatType::Regen:
            // Regen alone is not zero when untrained.
            return none ? 0.25f : 1.5f + 0.25f * static_cast<float>(level - 1);
        case StatType::Crit:
            return none ? 0.0f : 5.0f + 0.5f * static_cast<float>(level - 1);
        case StatType::AttackSpeed:
            return none ? 0.0f : level <= 10 ? 4.0f * l : 40.0f + 2.0f * static_cast<float>(level - 10);
        case StatType::CritMult:
            return none ? 0.0f : 2.0f * l;
        case StatType::Splash:
            return none ? 0.0f : 10.0f + static_cast<float>(level - 1);
        case StatType::Defense:
            if (none) return 0.0f;
            if (level == 1) return 2.0f;
            // The first two levels are set apart, then each adds 0.4: levels 1, 2 and 3 give 2, 4
            // and 4.4.
            return 4.0f + 0.4f * static_cast<float>(level - 2);
        case StatType::LifeSteal:
            if (none) return 0.0f;
            if (level == 1) return 5.0f;
            return 10.0f + static_cast<float>(level - 2);
        // Mine stats have a value of 0 here but no price: GetCost throws for them.
        case StatType::MineIncome:
        case StatType::MineCapacity:
            return 0.0f;
        default:
            throw std::out_of_range("statType");
    }
}

namespace {

// The special stats' factor in tenths, a whole number, so a price is computed
// exactly and rounded to float once: 3000 x 1.2 in floats is 3600.0002, which
// 3600 wood could not pay.
double SpecialTenths(int level) {
    const auto l = static_cast<double>(level);
    // The factor leaps at each band: level 9 gives 19 tenths, or 1.9, while level 10 gives 1100
    // tenths, or 110. From level 50 it stays at 200000.
    if (level <= 9) return 10.0 + l;
    if (level <= 19) return 10.0 * (l + 100.0);
    if (level <= 29) return 10.0 * (l + 1000.0);
    if (level <= 39) return 10.0 * (l + 10000.0);
    if (level <= 49) return 10.0 * (l + 100000.0);
    return 2000000.0;
}

}  // namespace

float TrainingBase::GetCoefCostSpecialStats(int level) {
    return static_cast<float>(SpecialTenths(level) / 10.0);
}

economy::Cost TrainingBase::GetCost(int level, StatType statType) {
    // Widened first so that the products below cannot overflow int.
    const Whole l = level;
    double a = 0;
    switch (statType) {
        case StatType::Attack:
        case StatType::Health:
            // The extra term would be 0 at level 10, so the price bends there without a jump:
            // level 10 costs 65 and level 11 costs 70 + 30 = 100.
            a = static_cast<double>(5 * l + 15 + (l >= 11 ? 30 * l - 300 : 0));
            break;
        case StatType::Speed:
            a = static_cast<double>(30 * l + 60 + (l >= 11 ? 300 * l - 3000 : 0));
            break;
        case StatType::AttackSpeed:
            a = static_cast<double>(40 * l + 80 + (l >= 11 ? 500 * l - 5000 : 0));
            break;
        case StatType::Regen:
            // Multiplying before dividing keeps the product a whole number, so the division by 10
            // adds no earlier rounding error.
            a = 300.0 * SpecialTenths(level) / 10.0;
            break;
        case StatType::Crit:
        case StatType::CritMult:
            a = 3000.0 * SpecialTenths(level) / 10.0;
            break;
        case StatType::Splash:
            a = 500.0 * SpecialTenths(level) / 10.0;
            break;
        case StatType::Defense:
        case StatType::LifeSteal:
            a = 25000.0 * SpecialTenths(level) / 10.0;
            break;
        default:
            throw std::out_of_range("statType");
    }
    // Applies to both routes: level 51 costs 1.4 times its base price and level 52 costs 1.96
    // times. For the special stats this is the only growth left, as their factor is flat by then.
    if (l >= 51) a *= std::pow(1.4, static_cast<double>(l - 50));
    return economy::Cost{{economy::ResourceType::Wood, static_cast<float>(a)}};
}

}  // namespace zorvic::balance
