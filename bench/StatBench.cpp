// Reading and recomputing stats: the hot paths of every hit and frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "stats/Stat.h"

namespace {

using zorvic::stats::Stat;
using zorvic::stats::StatModifier;
using zorvic::stats::StatModType;
using zorvic::stats::StatType;

void BM_StatValueClean(benchmark::State& state) {
    Stat stat("Attack", StatType::Attack, 10);
    StatModifier mod("m", StatType::Attack, 5, StatModType::Flat);
    stat.AddModifier(mod);
    stat.Value();
    for (auto _ : state) benchmark::DoNotOptimize(stat.Value());
}
BENCHMARK(BM_StatValueClean);

// A held modifier changes: the stat recomputes over its ten modifiers and
// raises its update event.
void BM_StatRecompute10Modifiers(benchmark::State& state) {
    Stat stat("Attack", StatType::Attack, 10);
    std::vector<std::unique_ptr<StatModifier>> mods;
    const StatModType kinds[] = {StatModType::Flat, StatModType::PercentAdd, StatModType::PercentMult};
    for (int i = 0; i < 10; ++i) {
        mods.push_back(std::make_unique<StatModifier>("m", StatType::Attack, 1.0f + i, kinds[i % 3]));
        stat.AddModifier(*mods.back());
    }
    stat.Value();
    float v = 1;
    for (auto _ : state) {
        mods[0]->SetValue(v);
        v = v == 1 ? 2 : 1;
        benchmark::DoNotOptimize(stat.Value());
    }
}
BENCHMARK(BM_StatRecompute10Modifiers);

}  // namespace
