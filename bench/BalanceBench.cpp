// The formula calls made on every upgrade-list refresh.
#include <benchmark/benchmark.h>

#include "balance/Mines.h"

namespace {

using zorvic::balance::Mines;
using zorvic::economy::ResourceType;
using zorvic::stats::StatType;

// Measures one value lookup per iteration; DoNotOptimize keeps the result alive, so the compiler
// cannot drop the call.
void BM_SpecialMineGetValue(benchmark::State& state) {
    Mines::GetValue(ResourceType::SilverIgnot, StatType::MineIncome, 1,
                    0);  // the first call builds the tables
    int level = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            Mines::GetValue(ResourceType::SilverIgnot, StatType::MineCapacity, level, 0));
        // Steps through 0 to kTopLevel inclusive and then wraps, so the time averages over the
        // levels instead of one repeated argument.
        level = level == Mines::kTopLevel ? 0 : level + 1;
    }
}
BENCHMARK(BM_SpecialMineGetValue);

void BM_SpecialMineGetCost(benchmark::State& state) {
    // One untimed call first, so first-call work stays out of the measured loop.
    Mines::GetCost(ResourceType::GoldIgnot, StatType::MineIncome, 1, 0);
    int level = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Mines::GetCost(ResourceType::GoldIgnot, StatType::MineIncome, level, 0));
        level = level == Mines::kTopLevel ? 0 : level + 1;
    }
}
BENCHMARK(BM_SpecialMineGetCost);

}  // namespace
