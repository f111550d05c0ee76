// The entity-component world: filter iteration and marker churn.
#include <benchmark/benchmark.h>

#include "platform/ecs/World.h"

namespace zorvic::platform {
namespace {

struct Position {
    float x = 0, y = 0, z = 0;
};
struct Velocity {
    float x = 1, y = 0, z = 0;
};
struct InPoolMarker {};
struct DisabledTargetMarker {};

void FilterOverHundredThousandEntitiesWithTwoComponents(benchmark::State& state) {
    World world;
    for (int i = 0; i < 100'000; ++i) {
        const Entity e = world.NewEntity();
        world.Set<Position>(e);
        world.Set<Velocity>(e);
    }
    Filter& filter = world.GetFilter<With<Position, Velocity>, Without<InPoolMarker>>();
    for (auto _ : state) {
        auto lock = filter.Locked();
        const int count = filter.Count();
        for (int i = 0; i < count; ++i) {
            Position& p = filter.Get<Position>(i);
            const Velocity& v = filter.Get<Velocity>(i);
            p.x += v.x;
        }
        benchmark::DoNotOptimize(filter.Get<Position>(0).x);
    }
    state.SetItemsProcessed(state.iterations() * filter.Count());
}
BENCHMARK(FilterOverHundredThousandEntitiesWithTwoComponents)->Unit(benchmark::kMillisecond);

// One add and one remove of a marker that two filters watch (as the targeting
// and enemy filters watch DisabledTargetMarker).
void AddAndRemoveMarker(benchmark::State& state) {
    World world;
    std::vector<Entity> entities;
    for (int i = 0; i < 10'000; ++i) {
        entities.push_back(world.NewEntity());
        world.Set<Position>(entities.back());
    }
    world.GetFilter<With<Position>, Without<DisabledTargetMarker>>();
    world.GetFilter<With<Position, DisabledTargetMarker>>();
    std::size_t i = 0;
    for (auto _ : state) {
        const Entity e = entities[i++ % entities.size()];
        world.Set<DisabledTargetMarker>(e);
        world.Remove<DisabledTargetMarker>(e);
    }
    state.counters["ns per add or remove"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 2,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(AddAndRemoveMarker);

}  // namespace
}  // namespace zorvic::platform
