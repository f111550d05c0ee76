// Paths across a 256 x 256 navigation grid: open ground, scattered rocks, and
// a maze of walls that forces long detours; and over the rocks to a goal
// walled in, which heads for the reachable cell nearest it instead.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/navigation/PathFinder.h"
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
    PathsCornerToCorner(state, grid);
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

}  // namespace
}  // namespace zorvic::platform
