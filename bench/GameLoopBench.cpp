// One frame of the game loop: with an empty world, and with the minimal game
// (start, main and world scenes loaded, their systems running).
#include <benchmark/benchmark.h>

#include "app/Game.h"
#include "platform/Engine.h"
#include "platform/IClock.h"
#include "platform/Time.h"

namespace zorvic {
namespace {

void EmptyWorldFrame(benchmark::State& state) {
    platform::Engine engine(ZORVIC_DATA_DIR);
    for (auto _ : state) engine.Frame(platform::Time::kFixedStep);
    benchmark::DoNotOptimize(platform::Time::frameCount);
}
BENCHMARK(EmptyWorldFrame);

void MinimalGameFrame(benchmark::State& state) {
    platform::FakeClock clock(1'767'225'600);
    app::GameOptions options;
    options.dataDir = ZORVIC_DATA_DIR;
    options.clock = &clock;
    std::string error;
    auto game = app::Game::Boot(options, error);
    if (!game) {
        state.SkipWithError(error.c_str());
        return;
    }
    // Past the loading screen.
    for (int i = 0; i < 120; ++i) game->Frame(platform::Time::kFixedStep);
    for (auto _ : state) {
        game->Frame(platform::Time::kFixedStep);
        clock.Advance(platform::Time::kFixedStep);
    }
}
BENCHMARK(MinimalGameFrame);

}  // namespace
}  // namespace zorvic
