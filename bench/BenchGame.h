// The booted game for benchmarks: on the given data and fake clock, in memory.
#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/Game.h"
#include "platform/services/IClock.h"

namespace zorvic::bench {

// Nothing (the benchmark skipped with the reason) when it does not boot.
std::unique_ptr<app::Game> BootGame(const std::filesystem::path& dataDir, platform::FakeClock& clock,
                                    benchmark::State& state);

}  // namespace zorvic::bench
