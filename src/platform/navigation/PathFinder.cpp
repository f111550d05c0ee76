#include "platform/navigation/PathFinder.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zorvic::platform {

NavPathStatus PathFinder::FindPath(const NavGrid& grid, const Vector3& start, const Vector3& goal,
                                   std::vector<Vector3>& corners) {
    corners.clear();
    const auto startCell = grid.NearestWalkable(start, kSnapCells);
    if (!startCell) return NavPathStatus::Invalid;
    const NavCell rawGoal = grid.CellAt(goal);
    const bool goalWalkable = grid.IsWalkable(rawGoal.x, rawGoal.z);
    const auto goalCell =
        goalWalkable ? std::optional<NavCell>(rawGoal) : grid.NearestWalkable(goal, kSnapCells);

    const int from = grid.Index(startCell->x, startCell->z);
    // With no walkable ground near the goal, head for the cell nearest it.
    const NavCell aim = goalCell ? *goalCell
                                 : NavCell{std::clamp(rawGoal.x, 0, grid.Width() - 1),
                                           std::clamp(rawGoal.z, 0, grid.Height() - 1)};
    const int to = grid.Index(aim.x, aim.z);
    // No way there: go to the reachable cell nearest it instead.
    const bool found = grid.Connected(from, to);
    const int reached = found ? to : grid.NearestConnected(from, aim);
    jumps_.FindCells(grid, from, reached, cells_);
    lastExpanded_ = jumps_.LastExpanded();

    const float y = start.y;
    const bool startOnGrid = grid.IsWalkable(start);
    const Vector3 first =
        startOnGrid ? Vector3{start.x, y, start.z} : grid.CellCenter(startCell->x, startCell->z, y);
    const bool complete = found && goalWalkable;
    const Vector3 last = complete ? Vector3{goal.x, y, goal.z}
                                  : grid.CellCenter(reached % grid.Width(), reached / grid.Width(), y);

    // Straighten: only cells where the path turns (and the end) can be corners.
    // From each kept corner go on through them while the next one is still in
    // a straight line of sight; keep the last one that was.
    const int width = grid.Width();
    turns_.clear();
    for (std::size_t i = 1; i + 1 < cells_.size(); ++i) {
        if (cells_[i] - cells_[i - 1] != cells_[i + 1] - cells_[i]) turns_.push_back(i);
    }
    if (cells_.size() > 1) turns_.push_back(cells_.size() - 1);
    const auto point = [&](std::size_t i) {
        if (i + 1 == cells_.size()) return last;
        return grid.CellCenter(cells_[i] % width, cells_[i] / width, y);
    };
    corners.push_back(first);
    Vector3 anchorPoint = first;
    if (!turns_.empty() && !LineOfSight(grid, first, point(turns_.front()))) {
        // An off-centre start may clip a blocked cell: leave through the start cell's centre.
        anchorPoint = point(0);
        corners.push_back(anchorPoint);
    }
    for (std::size_t t = 0; t < turns_.size(); ++t) {
        if (t + 1 < turns_.size() && LineOfSight(grid, anchorPoint, point(turns_[t + 1]))) continue;
        anchorPoint = point(turns_[t]);
        corners.push_back(anchorPoint);
    }
    if (corners.size() == 1) corners.push_back(last);
    return complete ? NavPathStatus::Complete : NavPathStatus::Partial;
}

bool PathFinder::LineOfSight(const NavGrid& grid, const Vector3& from, const Vector3& to) {
    // Walks every cell the segment touches (Amanatides-Woo); through an exact
    // corner both side cells must be free.
    const float size = grid.CellSize();
    const Vector2 o = grid.Origin();
    const float x0 = (from.x - o.x) / size, z0 = (from.z - o.y) / size;
    const float x1 = (to.x - o.x) / size, z1 = (to.z - o.y) / size;
    int x = NavGrid::CellCoordinate(x0), z = NavGrid::CellCoordinate(z0);
    const int endX = NavGrid::CellCoordinate(x1), endZ = NavGrid::CellCoordinate(z1);
    if (!grid.IsWalkable(x, z)) return false;
    const float dx = x1 - x0, dz = z1 - z0;
    const int stepX = dx > 0 ? 1 : (dx < 0 ? -1 : 0);
    const int stepZ = dz > 0 ? 1 : (dz < 0 ? -1 : 0);
    constexpr float inf = std::numeric_limits<float>::infinity();
    const float deltaX = stepX ? std::abs(1 / dx) : inf;
    const float deltaZ = stepZ ? std::abs(1 / dz) : inf;
    float tMaxX = stepX > 0 ? (static_cast<float>(x + 1) - x0) * deltaX
                            : (stepX < 0 ? (x0 - static_cast<float>(x)) * deltaX : inf);
    float tMaxZ = stepZ > 0 ? (static_cast<float>(z + 1) - z0) * deltaZ
                            : (stepZ < 0 ? (z0 - static_cast<float>(z)) * deltaZ : inf);
    const int limit = std::abs(endX - x) + std::abs(endZ - z) + 2;
    for (int i = 0; i < limit && (x != endX || z != endZ); ++i) {
        if (std::abs(tMaxX - tMaxZ) < 1e-6f) {
            if (!grid.IsWalkable(x + stepX, z) || !grid.IsWalkable(x, z + stepZ)) return false;
            x += stepX;
            z += stepZ;
            tMaxX += deltaX;
            tMaxZ += deltaZ;
        } else if (tMaxX < tMaxZ) {
            x += stepX;
            tMaxX += deltaX;
        } else {
            z += stepZ;
            tMaxZ += deltaZ;
        }
        if (tMaxX > 1 + 1e-6f && tMaxZ > 1 + 1e-6f && (x != endX || z != endZ)) {
            // Float drift past the end: the remaining cell is the last one.
            return grid.IsWalkable(x, z) && grid.IsWalkable(endX, endZ);
        }
        if (!grid.IsWalkable(x, z)) return false;
    }
    return grid.IsWalkable(endX, endZ);
}

}  // namespace zorvic::platform
