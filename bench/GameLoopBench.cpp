// One frame of the game loop: with an empty world, with the game as it boots
// (start, main and world scenes loaded, their systems running), and in the
// start zone with the hero at work.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "BenchGame.h"
#include "app/Game.h"
#include "core/GameData.h"
#include "platform/base/Service.h"
#include "platform/base/Time.h"
#include "platform/frame/Engine.h"
#include "platform/services/IClock.h"
#include "platform/services/IJoystick.h"

namespace zorvic {
namespace {

void EmptyWorldFrame(benchmark::State& state) {
    platform::Engine engine(ZORVIC_DATA_DIR);
    for (auto _ : state) engine.Frame(platform::Time::kFixedStep);
    benchmark::DoNotOptimize(platform::Time::frameCount);
}
BENCHMARK(EmptyWorldFrame);

// The game on its data, in memory, on the given clock.
std::unique_ptr<app::Game> BootGame(platform::FakeClock& clock, benchmark::State& state) {
    return bench::BootGame(ZORVIC_DATA_DIR, clock, state);
}

void MinimalGameFrame(benchmark::State& state) {
    platform::FakeClock clock(1'767'225'600);
    auto game = BootGame(clock, state);
    if (!game) return;
    // Past the loading screen.
    for (int i = 0; i < 120; ++i) game->Frame(platform::Time::kFixedStep);
    for (auto _ : state) {
        game->Frame(platform::Time::kFixedStep);
        clock.Advance(platform::Time::kFixedStep);
    }
}
BENCHMARK(MinimalGameFrame);

// One frame of the whole game in the start zone, as `zorvic sim` plays it:
// the hero, 36 trees and stones with their health bars, navigation, the
// hero's animator, tweens, floating numbers and windows. Arg 0: the hero
// plays by itself (chops what is in reach, waits for regrowth); arg 1: the
// stick walks it round a circle through the zone every frame, so the agent,
// turning, targeting and the camera work all the time.
// Round and round: the stick turns once every 4 pi seconds.
class CircleStick : public platform::IJoystick {
public:
    float Horizontal() const override { return std::cos(0.5f * static_cast<float>(platform::Time::time)); }
    float Vertical() const override { return std::sin(0.5f * static_cast<float>(platform::Time::time)); }
};

void StartZoneGameFrame(benchmark::State& state) {
    platform::FakeClock clock(1'767'225'600);
    auto game = BootGame(clock, state);
    if (!game) return;
    CircleStick stick;
    if (state.range(0) == 1) platform::Service<platform::IJoystick>::Set(&stick);
    const auto frame = [&] {
        game->Frame(platform::Time::kFixedStep);
        clock.Advance(platform::Time::kFixedStep);
    };
    // Past the loading screen and the first round of blows.
    for (int i = 0; i < 60 * 30; ++i) frame();
    core::GameData* data = platform::Service<core::GameData>::Find();
    const int before = data ? data->choppedTrees.Value() + data->choppedStones.Value() : 0;
    for (auto _ : state) frame();
    if (data) {
        state.counters["nodes chopped"] =
            static_cast<double>(data->choppedTrees.Value() + data->choppedStones.Value() - before);
    }
    state.counters["entities"] = static_cast<double>(game->GetEngine().world.EntityCount());
    platform::Service<platform::IJoystick>::Unset(&stick);
}
BENCHMARK(StartZoneGameFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The same frame as the window sees it: between two frames the renderer has
// run and pushed the game's code and data out of the caches. Here a 64 MB
// sweep stands in for it (outside the timed part), which is why the window's
// "game logic" figure is many times this benchmark's warm one.
void StartZoneGameFrameAfterCachesAreFlushed(benchmark::State& state) {
    platform::FakeClock clock(1'767'225'600);
    auto game = BootGame(clock, state);
    if (!game) return;
    const auto frame = [&] {
        game->Frame(platform::Time::kFixedStep);
        clock.Advance(platform::Time::kFixedStep);
    };
    for (int i = 0; i < 60 * 30; ++i) frame();
    std::vector<std::uint64_t> sweep(std::size_t{8} << 20);
    std::uint64_t salt = 0;
    for (auto _ : state) {
        for (std::uint64_t& word : sweep) word += ++salt;
        benchmark::DoNotOptimize(sweep.data());
        const auto start = std::chrono::steady_clock::now();
        frame();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(StartZoneGameFrameAfterCachesAreFlushed)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zorvic
