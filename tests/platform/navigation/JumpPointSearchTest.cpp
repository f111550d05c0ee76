/*
 * Compares JumpPointSearch and PathFinder with slow, simple reference searches on grids built from
 * a seed. MakeGrid turns a GridCase into rocks, a maze or diagonal walls; the tests then pick
 * random pairs of walkable cells. StepCost defines what a legal move is and what it costs, and the
 * reference search, the flood fill and the check of found paths all use it. A change to it
 * therefore shifts what every one of them accepts.
 */
#include "platform/navigation/JumpPointSearch.h"

#include <gtest/gtest.h>

#include <functional>
#include <queue>

#include "platform/navigation/PathFinder.h"
#include "platform/services/Random.h"

namespace zorvic::platform {
namespace {

// Blocks one unit square. Cell and world coordinates agree only because the grids here start at
// {0, 0} with cells of size 1.
void BlockCell(NavGrid& grid, int x, int z) {
    grid.Block(NavShape::Rect(static_cast<float>(x), static_cast<float>(z), static_cast<float>(x + 1),
                              static_cast<float>(z + 1)));
}

// The cost of one legal move, or -1: neighbours only, both ends free, and a
// diagonal only with both cells beside it free.
int StepCost(const NavGrid& grid, int from, int to) {
    // A cell index is z * width + x. With width 10, going from 43 to 54 is (3, 4) to (4, 5): a
    // diagonal, legal only if (4, 4) and (3, 5) are free too.
    const int w = grid.Width();
    const int ax = from % w, az = from / w, bx = to % w, bz = to / w;
    const int dx = bx - ax, dz = bz - az;
    if (std::abs(dx) > 1 || std::abs(dz) > 1 || (dx == 0 && dz == 0)) return -1;
    if (!grid.IsWalkable(ax, az) || !grid.IsWalkable(bx, bz)) return -1;
    // Costs are whole numbers in tenths of a cell: 10 for a straight move, and 14 for a diagonal
    // of about 1.414 cells.
    if (dx == 0 || dz == 0) return 10;
    return grid.IsWalkable(bx, az) && grid.IsWalkable(ax, bz) ? 14 : -1;
}

// Plain Dijkstra over single cells: the optimal cost, or -1 when unreachable.
int ReferenceCost(const NavGrid& grid, int start, int goal) {
    const int w = grid.Width(), h = grid.Height();
    std::vector<int> best(static_cast<std::size_t>(w * h), -1);
    using Entry = std::pair<int, int>;
    // With std::greater the smallest cost comes out first; the cost must be the first of the pair
    // for that.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    best[static_cast<std::size_t>(start)] = 0;
    open.push({0, start});
    while (!open.empty()) {
        const auto [cost, cell] = open.top();
        open.pop();
        // A cell is pushed again whenever a cheaper way to it turns up. The older, dearer entries
        // stay in the queue and are dropped here.
        if (cost != best[static_cast<std::size_t>(cell)]) continue;
        // No step has a negative cost, so nothing still queued can reach the goal for less.
        if (cell == goal) return cost;
        for (int dz = -1; dz <= 1; ++dz) {
            for (int dx = -1; dx <= 1; ++dx) {
                const int x = cell % w + dx, z = cell / w + dz;
                if (!grid.InBounds(x, z)) continue;
                const int next = grid.Index(x, z);
                const int step = StepCost(grid, cell, next);
                if (step < 0) continue;
                auto& known = best[static_cast<std::size_t>(next)];
                if (known < 0 || cost + step < known) {
                    known = cost + step;
                    open.push({known, next});
                }
            }
        }
    }
    return -1;
}

// Every cell a walk from start can reach, by flood fill over legal moves.
std::vector<int> ReachableFrom(const NavGrid& grid, int start) {
    const int w = grid.Width(), h = grid.Height();
    std::vector<std::uint8_t> seen(static_cast<std::size_t>(w * h), 0);
    std::vector<int> reached{start}, todo{start};
    // Cells are marked when they are queued, not when they are taken out, so each is listed once.
    seen[static_cast<std::size_t>(start)] = 1;
    while (!todo.empty()) {
        const int cell = todo.back();
        todo.pop_back();
        for (int dz = -1; dz <= 1; ++dz) {
            for (int dx = -1; dx <= 1; ++dx) {
                const int x = cell % w + dx, z = cell / w + dz;
                if (!grid.InBounds(x, z)) continue;
                const int next = grid.Index(x, z);
                if (seen[static_cast<std::size_t>(next)] || StepCost(grid, cell, next) < 0) continue;
                seen[static_cast<std::size_t>(next)] = 1;
                reached.push_back(next);
                todo.push_back(next);
            }
        }
    }
    return reached;
}

// The cost between two cells if nothing were blocked. For a distance of 3 by 1 that is 10 * 3 + 4
// * 1 = 34: one diagonal at 14 and two straight moves at 20.
int OctileCells(const NavGrid& grid, int a, int b) {
    const int w = grid.Width();
    const int dx = std::abs(a % w - b % w), dz = std::abs(a / w - b / w);
    return 10 * std::max(dx, dz) + 4 * std::min(dx, dz);
}

enum class Layout { Rocks, Maze, DiagonalWalls };

struct GridCase {
    Layout layout;
    int width;
    int height;
    float density;  // rocks: share of cells blocked; others: extra loose rocks
    std::uint64_t seed;
};

// The same case always gives the same grid. Adding, dropping or reordering a draw from random
// changes every cell decided after it, and with that what the tests run on.
NavGrid MakeGrid(const GridCase& c) {
    NavGrid grid({0, 0}, 1, c.width, c.height);
    Random random(c.seed);
    if (c.layout == Layout::Maze) {
        // A maze carved between the odd cells, with a few walls knocked out so
        // there are several ways round.
        std::vector<std::uint8_t> open(static_cast<std::size_t>(c.width * c.height), 0);
        const auto at = [&](int x, int z) -> std::uint8_t& {
            return open[static_cast<std::size_t>(z * c.width + x)];
        };
        std::vector<NavCell> stack{{1, 1}};
        at(1, 1) = 1;
        // Carves depth first: go on from the newest cell while it has an uncarved neighbour,
        // otherwise step back. This reaches all the odd cells inside the border, so the maze is in
        // one piece before loose rocks are added.
        while (!stack.empty()) {
            const NavCell cell = stack.back();
            // Steps of two stay on odd cells and leave one cell between them to serve as wall or
            // passage.
            static constexpr int kDx[4] = {2, -2, 0, 0}, kDz[4] = {0, 0, 2, -2};
            int options[4], count = 0;
            for (int k = 0; k < 4; ++k) {
                const int x = cell.x + kDx[k], z = cell.z + kDz[k];
                // The outermost ring of cells is never opened, and cells already carved are left
                // out, so no loops form at this stage.
                if (x > 0 && z > 0 && x < c.width - 1 && z < c.height - 1 && !at(x, z)) options[count++] = k;
            }
            if (count == 0) {
                stack.pop_back();
                continue;
            }
            const int k = options[random.Range(0, count)];
            // The cell halfway is opened along with the target, or the two would not be joined.
            at(cell.x + kDx[k] / 2, cell.z + kDz[k] / 2) = 1;
            at(cell.x + kDx[k], cell.z + kDz[k]) = 1;
            stack.push_back({cell.x + kDx[k], cell.z + kDz[k]});
        }
        // One pick for every 40 cells, so 42 on a 41 by 41 grid. Some land on cells that are open
        // already and change nothing.
        for (int i = 0; i < c.width * c.height / 40; ++i) {
            at(random.Range(1, c.width - 1), random.Range(1, c.height - 1)) = 1;
        }
        for (int z = 0; z < c.height; ++z) {
            for (int x = 0; x < c.width; ++x) {
                if (!at(x, z)) BlockCell(grid, x, z);
            }
        }
    } else if (c.layout == Layout::DiagonalWalls) {
        // Walls of cells touching only at their corners, which no path may
        // squeeze through, each with a few one-cell gaps.
        for (int wall = 0; wall < (c.width + c.height) / 6; ++wall) {
            const bool rising = random.Range(0, 2) == 0;
            const int x0 = random.Range(0, c.width), z0 = random.Range(0, c.height);
            const int length = random.Range(5, std::max(c.width, c.height));
            for (int i = 0; i < length; ++i) {
                // Leaves out about 8 cells in 100, which makes the gaps.
                if (random.Value() < 0.08f) continue;
                const int x = x0 + i, z = rising ? z0 + i : z0 - i;
                if (grid.InBounds(x, z)) BlockCell(grid, x, z);
            }
        }
    }
    const float rocks = c.layout == Layout::Rocks ? c.density : c.density * 0.3f;
    for (int z = 0; z < c.height; ++z) {
        for (int x = 0; x < c.width; ++x) {
            // Drawn for every cell, blocked or not. At a density of 0 the comparison is never true
            // and no rock is added.
            if (random.Value() < rocks) BlockCell(grid, x, z);
        }
    }
    return grid;
}

std::vector<int> WalkableCells(const NavGrid& grid) {
    std::vector<int> cells;
    for (int i = 0; i < grid.Width() * grid.Height(); ++i) {
        if (grid.IsWalkableIndex(i)) cells.push_back(i);
    }
    return cells;
}

class JumpPointSearchGrids : public ::testing::TestWithParam<GridCase> {};

TEST_P(JumpPointSearchGrids, FindsAnOptimalLegalPathWheneverOneExists) {
    const NavGrid grid = MakeGrid(GetParam());
    const std::vector<int> walkable = WalkableCells(grid);
    ASSERT_GT(walkable.size(), 2u);
    // Seeded apart from the grid, so the picks do not replay the numbers that shaped it.
    Random random(GetParam().seed + 1);
    // One search object and one result list serve all trials, so anything left over from an
    // earlier search would show as a wrong result.
    JumpPointSearch search;
    std::vector<int> cells;
    int reachable = 0;
    for (int trial = 0; trial < 40; ++trial) {
        const int start =
            walkable[static_cast<std::size_t>(random.Range(0, static_cast<int>(walkable.size())))];
        const int goal =
            walkable[static_cast<std::size_t>(random.Range(0, static_cast<int>(walkable.size())))];
        const int expected = ReferenceCost(grid, start, goal);
        const bool found = search.FindCells(grid, start, goal, cells);
        ASSERT_EQ(found, expected >= 0) << "from " << start << " to " << goal;
        EXPECT_EQ(grid.Connected(start, goal), found);
        if (!found) {
            // A failed search must also clear what the previous trial left in the list.
            EXPECT_TRUE(cells.empty());
            continue;
        }
        ++reachable;
        ASSERT_FALSE(cells.empty());
        EXPECT_EQ(cells.front(), start);
        EXPECT_EQ(cells.back(), goal);
        int cost = 0;
        for (std::size_t i = 1; i < cells.size(); ++i) {
            // The result has to name each cell along the way, not just the jump points: StepCost
            // rejects cells that are not neighbours.
            const int step = StepCost(grid, cells[i - 1], cells[i]);
            ASSERT_GE(step, 0) << "illegal step " << cells[i - 1] << " -> " << cells[i];
            cost += step;
        }
        EXPECT_EQ(cost, expected) << "from " << start << " to " << goal;
    }
    EXPECT_GT(reachable, 0);  // the layout leaves something to find
}

// Straightened paths over the same grids keep every leg on walkable ground,
// through no blocked corner, and never come out longer than the cell path.
TEST_P(JumpPointSearchGrids, PathFinderLegsStayOnWalkableGround) {
    const NavGrid grid = MakeGrid(GetParam());
    const std::vector<int> walkable = WalkableCells(grid);
    Random random(GetParam().seed + 2);
    PathFinder finder;
    std::vector<Vector3> corners;
    const int w = grid.Width();
    for (int trial = 0; trial < 20; ++trial) {
        const int start =
            walkable[static_cast<std::size_t>(random.Range(0, static_cast<int>(walkable.size())))];
        const int goal =
            walkable[static_cast<std::size_t>(random.Range(0, static_cast<int>(walkable.size())))];
        const Vector3 from = grid.CellCenter(start % w, start / w), to = grid.CellCenter(goal % w, goal / w);
        const int expected = ReferenceCost(grid, start, goal);
        const NavPathStatus status = finder.FindPath(grid, from, to, corners);
        ASSERT_EQ(status, expected >= 0 ? NavPathStatus::Complete : NavPathStatus::Partial);
        // Both picks can be the same cell, and even then a start and an end are expected.
        ASSERT_GE(corners.size(), 2u);
        EXPECT_EQ(corners.front(), from);
        if (status == NavPathStatus::Complete) {
            EXPECT_EQ(corners.back(), to);
        } else {
            // The partial path ends on the reachable cell nearest the goal.
            int nearest = -1;
            for (const int cell : ReachableFrom(grid, start)) {
                const int h = OctileCells(grid, cell, goal);
                if (nearest < 0 || h < nearest) nearest = h;
            }
            const NavCell end = grid.CellAt(corners.back());
            EXPECT_EQ(corners.back(), grid.CellCenter(end.x, end.z));
            // Several reachable cells can be equally near the goal, so the distance is compared
            // and not the cell.
            EXPECT_EQ(OctileCells(grid, grid.Index(end.x, end.z), goal), nearest)
                << "from " << start << " to " << goal;
        }
        float length = 0;
        for (std::size_t i = 1; i < corners.size(); ++i) {
            EXPECT_TRUE(PathFinder::LineOfSight(grid, corners[i - 1], corners[i])) << "leg " << i;
            length += glm::distance(corners[i - 1], corners[i]);
        }
        // A diagonal really is 1.41421 long, not the 1.4 it costs.
        if (expected >= 0) {
            // Dividing by 10 turns cost into cells. The factor is 1.41421 / 1.4 rounded up: ten
            // diagonals cost 140, which allows 14.143 for a true length of 14.142. The small
            // addend absorbs float rounding.
            EXPECT_LE(length, static_cast<float>(expected) / 10 * 1.0102f + 1e-3f);
        }
    }
}

// Maze sizes are odd so that the odd cells end right beside the border on both sides: 1 to 39 in a
// width of 41. The rocks include a strip one cell wide, where no diagonal move exists.
INSTANTIATE_TEST_SUITE_P(
    Seeded, JumpPointSearchGrids,
    ::testing::Values(GridCase{Layout::Rocks, 40, 30, 0.1f, 1}, GridCase{Layout::Rocks, 70, 67, 0.25f, 2},
                      GridCase{Layout::Rocks, 130, 20, 0.35f, 3}, GridCase{Layout::Rocks, 64, 64, 0.45f, 4},
                      GridCase{Layout::Rocks, 1, 50, 0.1f, 5}, GridCase{Layout::Maze, 41, 41, 0.0f, 6},
                      GridCase{Layout::Maze, 129, 65, 0.1f, 7}, GridCase{Layout::Maze, 67, 131, 0.05f, 8},
                      GridCase{Layout::DiagonalWalls, 50, 50, 0.0f, 9},
                      GridCase{Layout::DiagonalWalls, 100, 70, 0.1f, 10},
                      GridCase{Layout::DiagonalWalls, 65, 129, 0.2f, 11}));

TEST(JumpPointSearchTest, BlockedEndsAndTheSameCell) {
    NavGrid grid({0, 0}, 1, 10, 10);
    BlockCell(grid, 5, 5);
    JumpPointSearch search;
    // Starts with an entry in it, so finding it empty shows that the failed search cleared it.
    std::vector<int> cells{7};
    EXPECT_FALSE(search.FindCells(grid, grid.Index(5, 5), grid.Index(1, 1), cells));
    EXPECT_TRUE(cells.empty());
    EXPECT_FALSE(search.FindCells(grid, grid.Index(1, 1), grid.Index(5, 5), cells));
    // Start and goal being equal counts as found, with that single cell as the path.
    ASSERT_TRUE(search.FindCells(grid, grid.Index(3, 4), grid.Index(3, 4), cells));
    EXPECT_EQ(cells, std::vector<int>{grid.Index(3, 4)});
}

}  // namespace
}  // namespace zorvic::platform
