/*
 * Rolls random rings from a table of candidate stats. GenerateRing turns a building level into a
 * ring value, which alone decides the number of stats, their strength through Power and the shop
 * price. Init must come first, because the ring is initialised with the inventory's configuration
 * and hero link. Hero power is tracked separately and does not enter GenerateRing.
 */
#include "items/RingGenerator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "items/Inventory.h"
#include "platform/services/Random.h"
#include "stats/PlayerStats.h"

namespace zorvic::items {

using stats::StatModType;
using stats::StatType;

// Power divides the second number by the first and takes the logarithm, so both must be above
// zero.
RingGenerator::RingGenerator(platform::Random& random)
    : listStats{
          {3, 100, StatType::Attack, StatModType::Flat, ""},
          {30, 1000, StatType::Health, StatModType::Flat, ""},
          {2, 30, StatType::Defense, StatModType::Flat, ""},
          {0.5f, 4, StatType::Regen, StatModType::Flat, ""},
          {5, 20, StatType::Splash, StatModType::Flat, "%"},
          {2, 6, StatType::SplashChance, StatModType::Flat, "%"},
          {3, 40, StatType::LifeSteal, StatModType::Flat, ""},
          {2, 6, StatType::LifeSteelChance, StatModType::Flat, "%"},
          {10, 40, StatType::CritMult, StatModType::Flat, ""},
          {2, 6, StatType::Crit, StatModType::Flat, "%"},
          {3, 12, StatType::Evasion, StatModType::Flat, "%"},
          {2, 30, StatType::WoodPerHit, StatModType::Flat, ""},
          {2, 30, StatType::StonePerHit, StatModType::Flat, ""},
          {15, 40, StatType::WoodDamage, StatModType::PercentMult, "%"},
          {15, 40, StatType::StoneDamage, StatModType::PercentMult, "%"},
          {5, 25, StatType::Luck, StatModType::Flat, ""},
          {10, 100, StatType::GoldDrop, StatModType::Flat, ""},
          {5, 30, StatType::WoodDrop, StatModType::Flat, ""},
          {5, 30, StatType::StoneDrop, StatModType::Flat, ""},
      },
      random_(random) {}

void RingGenerator::Init(stats::PlayerStats& heroStats, Inventory& inventory) {
    heroStats_ = &heroStats;
    inventory_ = &inventory;
}

// The exponent is chosen so that the curve meets both ends: 7.6666665 is (100 + 15) / 15. For a
// candidate from 5 to 20, v = 0 gives 5 and v = 100 gives 5 * 4 = 20. v must stay above -15.
float RingGenerator::Power(const StatForRing& candidate, float v) {
    const float e = std::log(candidate.maxValue / candidate.baseValue) / std::log(7.6666665f);
    return candidate.baseValue * std::pow((v + 15.0f) / 15.0f, e);
}

std::unique_ptr<Ring> RingGenerator::GenerateRing(int buildLevel) {
    if (!inventory_) throw std::logic_error("RingGenerator::GenerateRing before Init");
    const int v = buildLevel * 10 + random_.Range(-2, 2);
    int n = 1;
    // The random offset can decide the bracket: building level 8 centres on 80, so only some of
    // its rings may get three stats.
    if (v >= 80) {
        n = random_.Range(1, 4);
    } else if (v >= 40) {
        n = random_.Range(1, 3);
    }
    // Row n - 1 holds the shares of a ring with n stats. The first stat drawn gets the largest
    // share, and the shares add up to 1, 1.15 or 1.25.
    static constexpr float kShares[3][3] = {{1, 0, 0}, {0.85f, 0.3f, 0}, {0.75f, 0.25f, 0.25f}};
    auto ring = std::make_unique<Ring>();
    const int count = static_cast<int>(listStats.size());
    for (int i = 0; i < n; ++i) {
        const StatForRing* candidate = nullptr;
        // Draws again until the stat type is new to this ring. It ends only if listStats holds at
        // least n different types.
        do {
            candidate = &listStats[static_cast<std::size_t>(random_.Range(0, count))];
        } while (std::any_of(ring->wrappers.begin(), ring->wrappers.end(),
                             [&](const StatWrapper& w) { return w.statType == candidate->statType; }));
        const float share = kShares[n - 1][i];
        ring->wrappers.push_back(StatWrapper{candidate->statType, candidate->statModType, candidate->suffix,
                                             share * Power(*candidate, static_cast<float>(v))});
    }
    ring->ringPower = static_cast<float>(v);
    ring->ringCost = GetCostFromValue(static_cast<float>(v));
    ring->level = 1;
    ring->maxLevel = buildLevel * 3 + 15;
    // Comes after the wrappers, level and power are set, since the ring's stats and cost are
    // worked out from them.
    ring->Init(inventory_->itemConfig, &inventory_->hero);
    return ring;
}

float RingGenerator::GetHeroPower() {
    float power = 0;
    if (heroStats_) {
        auto& s = *heroStats_;
        power = s[StatType::Attack].Value() * s[StatType::AttackSpeed].Value() / 100 *
                s[StatType::Health].Value();
    }
    // The cached value only rises, so taking equipment off does not lower the result. Before Init,
    // power is 0 and the cached value is returned.
    if (power > cachedMaxPower.Value()) cachedMaxPower.SetValue(power);
    return cachedMaxPower.Value();
}

// Power up to 5000 gives 0, and each tenfold step above it adds 25: 50000 gives 25, 500000 gives
// 50.
float RingGenerator::CalcRingValue() {
    return 25.0f * std::log10(std::max(5000.0f, GetHeroPower()) / 5000.0f);
}

// The price doubles with every 10 points of value: 0 costs 1000 and 50 costs 32000.
float RingGenerator::GetCostFromValue(float value) {
    return std::pow(2.0f, 0.1f * value) * 1000.0f;
}

}  // namespace zorvic::items
