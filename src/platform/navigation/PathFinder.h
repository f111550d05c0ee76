// PathFinder: shortest paths over a NavGrid with eight neighbours. A diagonal
// step needs both cells beside it free, so paths never cut a blocked corner.
// A jump point search finds the cell path; the cell path is then straightened:
// a corner is kept only where the straight line from the last kept corner
// would cross a blocked cell.
//
// An unreachable goal gives a partial path to the reachable cell nearest it
// (by octile distance); a start off the walkable ground is moved to the
// nearest walkable cell.
// The search arrays are kept between calls, so a search allocates nothing
// once the grid size is known.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/Math.h"
#include "platform/navigation/JumpPointSearch.h"
#include "platform/navigation/NavGrid.h"

namespace zorvic::platform {

enum class NavPathStatus {
    Complete,  // reaches the goal
    Partial,   // ends at the reachable point nearest the goal
    Invalid,   // no walkable ground near the start
};

class PathFinder {
public:
    // Cells searched around an off-grid start or goal for walkable ground.
    static constexpr int kSnapCells = 8;

    // corners gets the start point, the turning points and the end point (at the
    // start's height). Invalid leaves it empty.
    NavPathStatus FindPath(const NavGrid& grid, const Vector3& start, const Vector3& goal,
                           std::vector<Vector3>& corners);

    // Whether the straight segment crosses only walkable cells (corner-exact).
    static bool LineOfSight(const NavGrid& grid, const Vector3& from, const Vector3& to);

    // Jump points expanded by the last search (for tests and tuning).
    int LastExpanded() const { return lastExpanded_; }

private:
    JumpPointSearch jumps_;
    std::vector<int> cells_;
    std::vector<std::size_t> turns_;
    int lastExpanded_ = 0;
};

}  // namespace zorvic::platform
