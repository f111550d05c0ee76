#include "platform/PathFinder.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/NavCost.h"

namespace zorvic::platform {

// With whole-number costs f never grows by more than two diagonal steps per
// expansion, so a ring of 32 buckets orders the open cells exactly (Dial's
// algorithm) without a heap.
void PathFinder::Prepare(std::size_t cells) {
    if (g_.size() != cells) {
        g_.assign(cells, 0);
        parent_.assign(cells, -1);
        seen_.assign(cells, 0);
        closed_.assign(cells, 0);
        stamp_ = 0;
    }
    if (++stamp_ == 0) {  // wrapped: clear the stamps once
        std::fill(seen_.begin(), seen_.end(), 0);
        std::fill(closed_.begin(), closed_.end(), 0);
        stamp_ = 1;
    }
    for (auto& bucket : buckets_) bucket.clear();
}

bool PathFinder::Search(const NavGrid& grid, int start, int goal, int& reached) {
    const int width = grid.Width();
    const int height = grid.Height();
    const int gx = goal % width, gz = goal / width;
    g_[static_cast<std::size_t>(start)] = 0;
    parent_[static_cast<std::size_t>(start)] = -1;
    seen_[static_cast<std::size_t>(start)] = stamp_;
    int f = NavOctile(start % width, start / width, gx, gz);
    buckets_[static_cast<std::size_t>(f) % kBuckets].push_back(start);
    std::size_t open = 1;
    int best = start;
    int bestH = f;
    lastExpanded_ = 0;

    static constexpr int kDx[8] = {1, -1, 0, 0, 1, 1, -1, -1};
    static constexpr int kDz[8] = {0, 0, 1, -1, 1, -1, 1, -1};
    while (open > 0) {
        auto* bucket = &buckets_[static_cast<std::size_t>(f) % kBuckets];
        while (bucket->empty()) bucket = &buckets_[static_cast<std::size_t>(++f) % kBuckets];
        // Last in, first out: among equal f the deepest cell goes first.
        const int current = bucket->back();
        bucket->pop_back();
        --open;
        const auto ci = static_cast<std::size_t>(current);
        if (closed_[ci] == stamp_) continue;  // a stale entry
        closed_[ci] = stamp_;
        ++lastExpanded_;
        if (current == goal) {
            reached = goal;
            return true;
        }
        const int cx = current % width, cz = current / width;
        const int h = NavOctile(cx, cz, gx, gz);
        if (h < bestH || (h == bestH && g_[ci] < g_[static_cast<std::size_t>(best)])) {
            best = current;
            bestH = h;
        }
        for (int k = 0; k < 8; ++k) {
            const int nx = cx + kDx[k], nz = cz + kDz[k];
            if (nx < 0 || nz < 0 || nx >= width || nz >= height) continue;
            const int next = nz * width + nx;
            if (!grid.IsWalkableIndex(next)) continue;
            if (k >= 4 &&
                (!grid.IsWalkableIndex(cz * width + nx) || !grid.IsWalkableIndex(nz * width + cx))) {
                continue;
            }
            const auto ni = static_cast<std::size_t>(next);
            if (closed_[ni] == stamp_) continue;
            const int cost = g_[ci] + (k >= 4 ? kNavDiagonalCost : kNavStraightCost);
            if (seen_[ni] == stamp_ && cost >= g_[ni]) continue;
            seen_[ni] = stamp_;
            g_[ni] = cost;
            parent_[ni] = current;
            const int nf = cost + NavOctile(nx, nz, gx, gz);
            buckets_[static_cast<std::size_t>(nf) % kBuckets].push_back(next);
            ++open;
        }
    }
    reached = best;
    return false;
}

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
    int reached = to;
    cells_.clear();
    bool found = grid.Connected(from, to) && jumps_.FindCells(grid, from, to, cells_);
    lastExpanded_ = jumps_.LastExpanded();
    if (!found) {
        // No way there: search cell by cell for the reachable cell nearest it.
        Prepare(static_cast<std::size_t>(grid.Width()) * static_cast<std::size_t>(grid.Height()));
        found = Search(grid, from, to, reached);
        for (int at = reached; at != -1; at = parent_[static_cast<std::size_t>(at)]) cells_.push_back(at);
        std::reverse(cells_.begin(), cells_.end());
    }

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
    int x = static_cast<int>(std::floor(x0)), z = static_cast<int>(std::floor(z0));
    const int endX = static_cast<int>(std::floor(x1)), endZ = static_cast<int>(std::floor(z1));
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
