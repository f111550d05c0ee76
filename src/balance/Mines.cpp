/*
 * Computes mine income, capacity and upgrade prices. Wood and stone are worked out directly from
 * the level, while other resources go through SpecialMineValue and SpecialMineCost, which check
 * the level, pick a prebuilt SpecialMine and scale its raw curve on reading. Building one fixes
 * the curves first, then derives the two scale factors from them, then fills the tables.
 */
#include "balance/Mines.h"

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <vector>

#include "balance/BalanceMath.h"

namespace zorvic::balance {

using economy::Cost;
using economy::ResourceType;
using stats::StatType;

namespace {

// Must stay one above Mines::kTopLevel: capacity at level 202 reads income[203], and the silver
// and gold price at 202 needs income(203).
constexpr int kTableLevels = 203;  // income is read up to level 202 + 1

// The wanted sums are targets: the curves give only the shape, and the scale factors stretch them
// to these totals.
struct SpecialMineParams {
    float pricePower;
    float incomePower;
    float wantedPriceSum;
    float wantedIncome;
    ResourceType priceResource;
    float levelZeroPriceFactor;
};

SpecialMineParams ParamsOf(ResourceType resource) {
    switch (resource) {
        case ResourceType::BronzeIgnot:
            return {2, 1.6f, 1000000, 10000, ResourceType::BronzeIgnot, 0};
        case ResourceType::SilverIgnot:
            return {1, 2, 3000000, 2000, ResourceType::BronzeIgnot, 1};
        case ResourceType::GoldIgnot:
            return {1, 2, 1000000, 400, ResourceType::SilverIgnot, 1};
        default:
            return {2, 2, 1, 1, ResourceType::BronzeIgnot, 0};
    }
}

// One special mine's curves, tabulated over the levels the mines can reach.
struct SpecialMine {
    SpecialMineParams params;
    float incomeKoef;
    float priceKoef;
    std::array<float, kTableLevels + 1> income;  // 0..203
    std::array<float, kTableLevels> price;       // 0..202
};

// The tables hold unscaled curve values; incomeKoef and priceKoef are applied by the callers.
SpecialMine BuildSpecialMine(ResourceType resource) {
    SpecialMine mine{};
    mine.params = ParamsOf(resource);
    Mines::Curve income;
    Mines::Curve price;
    if (resource == ResourceType::BronzeIgnot) {
        const float ip = mine.params.incomePower;
        const float pp = mine.params.pricePower;
        // Zero at level 0 means an unbuilt mine earns nothing, while level 1 jumps to 1 + 5 = 6
        // before scaling.
        income = [ip](int x) { return x <= 0 ? 0.0f : Pow(static_cast<float>(x), ip) + 5.0f; };
        price = [pp](int x) { return Pow(static_cast<float>(x), pp) + 1.0f; };
    } else {
        // Integrated twice, this step gives income that climbs gently at first and steeply later.
        // The raw income runs 0, 1, 2.1, 3.3 for levels 0 to 3.
        const auto step = [](int x) { return x <= 10 ? 0.1f : 1.0f; };
        const Mines::Curve p1 = Mines::Integral(step, kTableLevels);
        income = Mines::Integral([p1](int x) { return p1(x) + 1.0f; }, kTableLevels);
        // Price follows the income gained by the next level, plus 1 % per level: at x = 2 it is
        // 1.02 * (3.3 - 2.1) = 1.224. As it reads income(x + 1), the price table ends one level
        // before the income table.
        price = [income](int x) {
            return (1.0f + 0.01f * static_cast<float>(x)) * (income(x + 1) - income(x));
        };
    }
    mine.incomeKoef = Mines::GetIncomeKoef(Mines::kTopLevel, income, mine.params.wantedIncome);
    mine.priceKoef = Mines::GetPriceKoef(Mines::kTopLevel, price, mine.params.wantedPriceSum);
    for (int x = 0; x <= kTableLevels; ++x) mine.income[static_cast<std::size_t>(x)] = income(x);
    for (int x = 0; x < kTableLevels; ++x) mine.price[static_cast<std::size_t>(x)] = price(x);
    return mine;
}

// Only the three ingot mines have parameters of their own; every other kind
// shares the default set, so four tables serve them all.
const SpecialMine& SpecialMineOf(ResourceType resource) {
    // All four tables are built on the first call, whichever resource is asked for. The language
    // makes this initialisation happen once even with several threads.
    static const SpecialMine bronze = BuildSpecialMine(ResourceType::BronzeIgnot);
    static const SpecialMine silver = BuildSpecialMine(ResourceType::SilverIgnot);
    static const SpecialMine gold = BuildSpecialMine(ResourceType::GoldIgnot);
    // Gold stands for any kind that falls to the default in ParamsOf.
    static const SpecialMine other = BuildSpecialMine(ResourceType::Gold);
    switch (resource) {
        case ResourceType::BronzeIgnot:
            return bronze;
        case ResourceType::SilverIgnot:
            return silver;
        case ResourceType::GoldIgnot:
            return gold;
        default:
            return other;
    }
}

bool IsOrdinary(ResourceType resource) {
    return resource == ResourceType::Wood || resource == ResourceType::Stone;
}

void CheckTableLevel(int level) {
    // The tables are plain arrays indexed after a cast to size_t, so this check must come before
    // any lookup.
    if (level < 0 || level > Mines::kTopLevel) throw std::out_of_range("level");
}

// clamp(0.1 L² + 3 + L, 0, 1440)
float OrdinaryCapacityFactor(int level) {
    const auto l = static_cast<float>(level);
    return std::clamp(0.1f * l * l + 3.0f + l, 0.0f, 1440.0f);
}

}  // namespace

float Mines::GetValue(ResourceType resource, StatType statType, int level, int /*tier*/) {
    // Special mines take this exit before any stat check, so there a stat other than MineCapacity
    // reads as income.
    if (!IsOrdinary(resource)) return SpecialMineValue(resource, statType, level);
    const float income = ToFloat(6 * Whole{level} + 16);
    if (statType == StatType::MineIncome) return income;
    // At level 10 the factor is 10 + 3 + 10 = 23 and the income 76, so the capacity is 1748.
    if (statType == StatType::MineCapacity) return OrdinaryCapacityFactor(level) * income;
    throw std::out_of_range("statType");
}

Cost Mines::GetCost(ResourceType resource, StatType statType, int level, int /*tier*/) {
    if (!IsOrdinary(resource)) return SpecialMineCost(resource, statType, level);
    if (statType != StatType::MineIncome && statType != StatType::MineCapacity) {
        throw std::out_of_range("statType");
    }
    // Income and capacity upgrades cost the same here. Level 0 costs 3 * 14 = 42 gold.
    return Cost{{ResourceType::Gold, OrdinaryCapacityFactor(level) * ToFloat(4 * Whole{level} + 14)}};
}

float Mines::SpecialMineValue(ResourceType resource, StatType statType, int level) {
    CheckTableLevel(level);
    const SpecialMine& mine = SpecialMineOf(resource);
    const auto l = static_cast<std::size_t>(level);
    if (statType == StatType::MineCapacity) {
        // Uses the next level's income, so a level 0 mine has room although its own income is
        // zero.
        return (0.4f * static_cast<float>(level) + 2.0f) * mine.incomeKoef * mine.income[l + 1];
    }
    return mine.incomeKoef * mine.income[l];
}

Cost Mines::SpecialMineCost(ResourceType resource, StatType statType, int level) {
    CheckTableLevel(level);
    const SpecialMine& mine = SpecialMineOf(resource);
    float v = mine.priceKoef * mine.price[static_cast<std::size_t>(level)];
    if (statType == StatType::MineCapacity) v /= 2.0f;
    // A factor of 0 makes the first upgrade free, as for bronze; 1 leaves the price as computed.
    if (level == 0) v *= mine.params.levelZeroPriceFactor;
    return Cost{{mine.params.priceResource, v}};
}

Mines::Curve Mines::Integral(const Curve& f, int maxLevel) {
    // There is at least one element, so s[0] = 0 exists even for a negative maxLevel. Shared
    // ownership lets copies of the returned curve use one table after this call ends.
    auto sums =
        std::make_shared<std::vector<float>>(static_cast<std::size_t>(std::max(maxLevel, 0)) + 1, 0.0f);
    for (int i = 1; i <= maxLevel; ++i) {
        (*sums)[static_cast<std::size_t>(i)] = (*sums)[static_cast<std::size_t>(i - 1)] + f(i - 1);
    }
    return [sums](int i) {
        if (i < 0 || static_cast<std::size_t>(i) >= sums->size()) throw std::out_of_range("level");
        return (*sums)[static_cast<std::size_t>(i)];
    };
}

float Mines::GetPriceKoef(int cntLvl, const Curve& f, float wantSum) {
    float sum = 0;
    // Level 0 is left out, since its price is set apart by levelZeroPriceFactor; for 202 levels
    // the sum covers 1 to 201.
    for (int i = 1; i < cntLvl; ++i) sum += f(i);
    return wantSum / sum;
}

float Mines::GetIncomeKoef(int cntLvl, const Curve& f, float wantSum) {
    return wantSum / f(cntLvl);
}

}  // namespace zorvic::balance
