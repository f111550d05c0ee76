// Filter iteration against the plain loop. Each iteration runs the project's
// loop over a filter and then a plain struct-of-arrays loop (one array per
// component) over the same values, `p += v * dt` on three-float components,
// so both sides are measured in the same run and the same conditions.
// Reported: ns per entity for each side and their ratio.
//
// Args: entity count; churned (1: half the entities, chosen at random, were
// destroyed and as many made again, as pools of enemies, projectiles and
// floating numbers do all the time); the loop (0: typed view, View::Each;
// 1: typed view, range-for over View::Iterate; 2: index loop with
// Filter::Get; 3: Filter::Iterate with World::Get).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

#include "BenchComponents.h"
#include "platform/ecs/World.h"

namespace zorvic::platform {
namespace {

using bench::InPoolMarker;
using bench::Position;
using bench::Velocity;

constexpr float kDt = 1.0f / 60.0f;

Velocity VelocityOf(int i) {
    return {static_cast<float>(i % 7), 1.0f, static_cast<float>(i % 3)};
}

void Move(Position& p, const Velocity& v) {
    p.x += v.x * kDt;
    p.y += v.y * kDt;
    p.z += v.z * kDt;
}

struct Fixture {
    World world;
    std::vector<Position> positions;
    std::vector<Velocity> velocities;

    Fixture(int count, bool churned) {
        std::vector<Entity> entities;
        entities.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) entities.push_back(Make(i));
        // The filter as the game's systems have it from the start.
        world.GetFilter<With<Position, Velocity>, Without<InPoolMarker>>();
        if (churned) {
            std::mt19937 random(1);
            std::shuffle(entities.begin(), entities.end(), random);
            for (int i = 0; i < count / 2; ++i) world.DestroyEntity(entities[static_cast<std::size_t>(i)]);
            for (int i = 0; i < count / 2; ++i) Make(count + i);
        }
        for (int i = 0; i < count; ++i) {
            positions.push_back({});
            velocities.push_back(VelocityOf(i));
        }
    }
    Entity Make(int i) {
        const Entity e = world.NewEntity();
        world.Set<Position>(e);
        world.Set<Velocity>(e, VelocityOf(i));
        return e;
    }
};

void FilterAgainstPlainLoop(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Fixture fixture(count, state.range(1) == 1);
    World& world = fixture.world;
    auto view = world.GetView<With<Position, Velocity>, Without<InPoolMarker>>();
    Filter& filter = view.GetFilter();
    const int mode = static_cast<int>(state.range(2));

    using Clock = std::chrono::steady_clock;
    double filterSeconds = 0;
    double plainSeconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        if (mode == 0) {
            view.Each([](Entity, Position& p, const Velocity& v) { Move(p, v); });
        } else if (mode == 1) {
            for (auto [entity, p, v] : view.Iterate()) Move(p, v);
        } else if (mode == 2) {
            auto lock = filter.Locked();
            const int n = filter.Count();
            for (int i = 0; i < n; ++i) Move(filter.Get<Position>(i), filter.Get<Velocity>(i));
        } else {
            for (const Entity e : filter.Iterate()) Move(world.Get<Position>(e), world.Get<Velocity>(e));
        }
        benchmark::ClobberMemory();
        const auto middle = Clock::now();
        Position* positions = fixture.positions.data();
        const Velocity* velocities = fixture.velocities.data();
        for (int i = 0; i < count; ++i) Move(positions[i], velocities[i]);
        benchmark::ClobberMemory();
        const auto end = Clock::now();
        const double filterTime = std::chrono::duration<double>(middle - start).count();
        filterSeconds += filterTime;
        plainSeconds += std::chrono::duration<double>(end - middle).count();
        state.SetIterationTime(filterTime);
    }
    const double visits = static_cast<double>(state.iterations()) * count;
    state.counters["filter ns/entity"] = filterSeconds * 1e9 / visits;
    state.counters["plain ns/entity"] = plainSeconds * 1e9 / visits;
    state.counters["ratio"] = filterSeconds / plainSeconds;
    benchmark::DoNotOptimize(fixture.positions.front());
}
BENCHMARK(FilterAgainstPlainLoop)
    ->ArgNames({"entities", "churned", "loop"})
    ->ArgsProduct({{10'000, 100'000, 1'000'000}, {0, 1}, {0}})
    ->ArgsProduct({{100'000, 1'000'000}, {0, 1}, {1, 2, 3}})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zorvic::platform
