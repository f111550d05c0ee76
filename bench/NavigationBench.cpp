// Paths across a 256 x 256 navigation grid: open ground, scattered rocks, and
// a maze of walls that forces long detours; and over the rocks to a goal
// walled in, which heads for the reachable cell nearest it instead. And the
// navigation step of agents walking to and fro among rocks.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/base/Service.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/navigation/PathFinder.h"
#include "platform/scene/Scene.h"
#include "platform/services/Random.h"

namespace zorvic::platform {
namespace {

NavGrid MakeGrid(int kind) {
    NavGrid grid({0, 0}, 1, 256, 256);
    if (kind == 1) {
        Random random(42);
        for (int i = 0; i < 900; ++i) {
            grid.Block(NavShape::Circle(random.Range(8.0f, 248.0f), random.Range(8.0f, 248.0f),
                                        random.Range(0.5f, 3.0f)));
        }
    } else if (kind == 2) {
        // Walls across the map, each open at alternating ends.
        for (int z = 16; z < 256; z += 16) {
            const bool leftOpen = (z / 16) % 2 == 0;
            grid.Block(NavShape::Rect(leftOpen ? 12.0f : 0.0f, static_cast<float>(z),
                                      leftOpen ? 256.0f : 244.0f, static_cast<float>(z) + 1));
        }
    }
    return grid;
}

// From one corner of the grid to the other, again and again.
void PathsCornerToCorner(benchmark::State& state, const NavGrid& grid) {
    PathFinder finder;
    std::vector<Vector3> corners;
    const Vector3 from{2.5f, 0, 2.5f}, to{253.5f, 0, 253.5f};
    for (auto _ : state) {
        benchmark::DoNotOptimize(finder.FindPath(grid, from, to, corners));
        benchmark::DoNotOptimize(corners.data());
    }
    state.counters["expanded"] = finder.LastExpanded();
    state.counters["corners"] = static_cast<double>(corners.size());
}

void BM_AStarAcross256(benchmark::State& state) {
    const NavGrid grid = MakeGrid(static_cast<int>(state.range(0)));
    PathsCornerToCorner(state, grid);
}
BENCHMARK(BM_AStarAcross256)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_AStarToWalledGoal256(benchmark::State& state) {
    NavGrid grid = MakeGrid(1);
    grid.Block(NavShape::Rect(240, 240, 256, 241));
    grid.Block(NavShape::Rect(240, 241, 241, 256));
    // From two starts in turn: the grid keeps its last nearest reachable
    // cell, and the same question again would not search.
    PathFinder finder;
    std::vector<Vector3> corners;
    const Vector3 starts[] = {{2.5f, 0, 2.5f}, {3.5f, 0, 2.5f}}, to{253.5f, 0, 253.5f};
    int turn = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(finder.FindPath(grid, starts[turn ^= 1], to, corners));
        benchmark::DoNotOptimize(corners.data());
    }
    state.counters["expanded"] = finder.LastExpanded();
}
BENCHMARK(BM_AStarToWalledGoal256)->Unit(benchmark::kMicrosecond);

// The first path after walkability changed works out the grid's regions again.
void BM_NavGridRegions256(benchmark::State& state) {
    NavGrid grid = MakeGrid(static_cast<int>(state.range(0)));
    const auto gate = grid.AddObstacle(NavShape::Rect(128, 100, 130, 102));
    const int from = grid.Index(2, 2), to = grid.Index(253, 253);
    bool enabled = true;
    for (auto _ : state) {
        enabled = !enabled;
        grid.SetObstacleEnabled(gate, enabled);
        benchmark::DoNotOptimize(grid.Connected(from, to));
    }
}
BENCHMARK(BM_NavGridRegions256)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// One navigation step (1/60 s) of N agents walking between rocks to points
// across the map and back: the per-frame cost of walkers, turns included.
void BM_AgentsWalking(benchmark::State& state) {
    ServiceRegistry::ResetAll();
    NavGrid grid({0, 0}, 0.5f, 128, 128);  // 64 x 64 units
    Random random(7);
    for (int i = 0; i < 60; ++i) {
        grid.Block(
            NavShape::Circle(random.Range(4.0f, 60.0f), random.Range(4.0f, 60.0f), random.Range(0.3f, 1.5f)));
    }
    NavigationWorld world(std::move(grid));
    Service<NavigationWorld>::Set(&world);
    {
        Scene scene("bench");
        std::vector<NavMeshAgent*> agents;
        std::vector<Vector3> goals;
        for (int i = 0; i < state.range(0); ++i) {
            SceneObject& object = scene.CreateObject("walker");
            const float row = static_cast<float>(i / 8), column = static_cast<float>(i % 8);
            const NavCell cell = world.Grid().NearestWalkable({2 + column, 0, 2 + row}, 16).value();
            object.transform.SetPosition(world.Grid().CellCenter(cell.x, cell.z));
            agents.push_back(&object.AddBehaviour<NavMeshAgent>());
            goals.push_back({62 - column, 0, 62 - row});
        }
        for (auto _ : state) {
            for (std::size_t i = 0; i < agents.size(); ++i) {
                if (agents[i]->HasPath() || agents[i]->PathPending()) continue;
                goals[i] = Vector3{64, 0, 64} - goals[i];  // there and back
                agents[i]->SetDestination(goals[i]);
            }
            world.Step(1.0f / 60);
        }
        state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
    }
    ServiceRegistry::ResetAll();
}
BENCHMARK(BM_AgentsWalking)->Arg(4)->Arg(32)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zorvic::platform
