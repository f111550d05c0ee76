// The entity-component world: what changes cost. Creating and destroying
// entities and adding and removing markers, each with filters watching as the
// game's systems watch them.
#include <benchmark/benchmark.h>

#include <vector>

#include "BenchComponents.h"
#include "platform/ecs/World.h"

namespace zorvic::platform {
namespace {

using bench::InPoolMarker;
using bench::Position;
using bench::Velocity;
struct DisabledTargetMarker {};

// Ns per item, where an item is one create and destroy or one add or remove.
void CountPerItem(benchmark::State& state, const char* name, double itemsPerIteration) {
    state.counters[name] = benchmark::Counter(static_cast<double>(state.iterations()) * itemsPerIteration,
                                              benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// 10,000 entities with two components, and the filters a pooled object meets.
void Populate(World& world) {
    for (int i = 0; i < 10'000; ++i) {
        const Entity e = world.NewEntity();
        world.Set<Position>(e);
        world.Set<Velocity>(e);
    }
    world.GetFilter<With<Position, Velocity>, Without<InPoolMarker>>();
    world.GetFilter<With<Position>, Without<DisabledTargetMarker>>();
}

// One entity with two components made and destroyed among the others.
void CreateAndDestroyEntityWithTwoComponents(benchmark::State& state) {
    World world;
    Populate(world);
    for (auto _ : state) {
        const Entity e = world.NewEntity();
        world.Set<Position>(e);
        world.Set<Velocity>(e);
        world.DestroyEntity(e);
    }
    CountPerItem(state, "ns per create+destroy", 1);
}
BENCHMARK(CreateAndDestroyEntityWithTwoComponents);

// The same, with the entities of a whole wave made before any goes, so slots
// and filter entries are taken and given back in bulk.
void CreateAndDestroyWaveOfThousand(benchmark::State& state) {
    World world;
    Populate(world);
    std::vector<Entity> wave(1000);
    for (auto _ : state) {
        for (Entity& e : wave) {
            e = world.NewEntity();
            world.Set<Position>(e);
            world.Set<Velocity>(e);
        }
        for (const Entity e : wave) world.DestroyEntity(e);
    }
    CountPerItem(state, "ns per create+destroy", static_cast<double>(wave.size()));
}
BENCHMARK(CreateAndDestroyWaveOfThousand);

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
    CountPerItem(state, "ns per add or remove", 2);
}
BENCHMARK(AddAndRemoveMarker);

}  // namespace
}  // namespace zorvic::platform
