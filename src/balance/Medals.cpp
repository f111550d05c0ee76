/*
 * Computes medal bonuses as a per-tier share times a level term, and medal prices as a capped
 * power of the number already bought. The stat decides the shares and the tier picks one of them,
 * so a new stat rule belongs in SharesOf alone.
 */
#include "balance/Medals.h"

#include <algorithm>
#include <stdexcept>

#include "balance/BalanceMath.h"

namespace zorvic::balance {

using economy::Cost;
using economy::ResourceType;
using stats::StatType;

namespace {

// A zero share means that the tier does not raise the stat.
struct Shares {
    float bronze, silver, gold;
};

// Each tier's multiple of a for a stat.
Shares SharesOf(StatType statType) {
    switch (statType) {
        case StatType::Attack:
            return {0.5f, 1, 2};
        case StatType::Health:
            return {5, 10, 20};
        case StatType::Speed:
        case StatType::AttackSpeed:
            return {0, 0.5f, 0};
        case StatType::Regen:
            return {0.1f, 0.1f, 0.1f};
        case StatType::CritMult:
            return {1, 0, 0};
        case StatType::Splash:
            return {0, 0, 0.5f};
        case StatType::LifeSteal:
            return {0, 0, 1};
        case StatType::WoodDamage:
        case StatType::StoneDamage:
        case StatType::StoneDrop:
        case StatType::WoodDrop:
            return {0.5f, 0.5f, 0.5f};
        case StatType::StrongHit:
            return {0, 0, 20};
        case StatType::RangeResistance:
        case StatType::MeleeResistance:
            return {0, 0.4f, 0};
        case StatType::ReturnDamage:
            return {0, 1.5f, 0};
        case StatType::CounterAttack:
            return {0, 0, 5};
        case StatType::HealthPerKill:
            return {0, 1, 0};
        case StatType::HealthPerMine:
            return {1, 0, 0};
        case StatType::SplashChance:
        case StatType::LifeSteelChance:
            return {0, 0, 0.1f};
        default:
            // A stat without a rule yields zero bonus instead of throwing, unlike an unknown tier.
            return {0, 0, 0};
    }
}

}  // namespace

float Medals::GetValue(MedalType medalType, StatType statType, int level) {
    // The first level already counts as 5, so a gold medal for Attack at level 1 gives 2 * 5 = 10.
    // The sum is taken in 64 bits so that the largest int level does not overflow.
    const float a = level > 0 ? ToFloat(Whole{level} + 4) : 0.0f;
    const Shares shares = SharesOf(statType);
    switch (medalType) {
        case MedalType::Bronze:
            return shares.bronze * a;
        case MedalType::Silver:
            return shares.silver * a;
        case MedalType::Gold:
            return shares.gold * a;
    }
    throw std::out_of_range("medalType");
}

Cost Medals::GetCost(MedalType medalType, int bought) {
    // The offset of 2 keeps the first price above the bare coefficient: with none bought, bronze
    // costs 150 * 2^1.2 = 344.6, rounded to 345.
    const float b = ToFloat(Whole{bought} + 2);
    switch (medalType) {
        case MedalType::Bronze:
            // The cap is applied before rounding, so from some count on the price stays at exactly
            // 80000. Silver and gold follow the same pattern with their own caps.
            return Cost{{ResourceType::BronzeIgnot, RoundEven(std::min(150.0f * Pow(b, 1.2f), 80000.0f))}};
        case MedalType::Silver:
            return Cost{{ResourceType::SilverIgnot, RoundEven(std::min(8.0f * Pow(b, 1.4f), 24000.0f))}};
        case MedalType::Gold:
            return Cost{{ResourceType::GoldIgnot, RoundEven(std::min(0.5f * Pow(b, 1.5f), 5000.0f))}};
    }
    throw std::out_of_range("medalType");
}

}  // namespace zorvic::balance
