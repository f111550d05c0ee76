// The amount text drawn on every number of the interface.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>

#include "core/FloatExtension.h"

namespace {

void Format(benchmark::State& state) {
    // Amounts from below 1 up to the far suffixes, so every branch is taken.
    std::array<float, 64> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = 1.2345678f * std::pow(10.0f, static_cast<float>(i) * 0.5f - 2.0f);
    }
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(zorvic::core::FloatExtension::Format(values[i++ % values.size()]));
}
BENCHMARK(Format);

}  // namespace
