#include "platform/navigation/JumpPointSearch.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

#include "platform/navigation/NavCost.h"

namespace zorvic::platform {

namespace {

int Sign(int v) {
    return (v > 0) - (v < 0);
}

bool Bit(const std::uint64_t* line, int i) {
    return (line[i >> 6] >> (i & 63)) & 1;
}

// Cells free on a side line whose neighbour behind them (in the scan's
// direction) is blocked: where a scan along the line beside it must stop.
std::uint64_t OpeningsUp(const std::uint64_t* side, int w) {
    if (!side) return 0;
    const std::uint64_t behind = (side[w] << 1) | (w > 0 ? side[w - 1] >> 63 : 0);
    return side[w] & ~behind;
}

std::uint64_t OpeningsDown(const std::uint64_t* side, int w, int words) {
    if (!side) return 0;
    const std::uint64_t behind = (side[w] >> 1) | (w + 1 < words ? side[w + 1] << 63 : 0);
    return side[w] & ~behind;
}

// From position p along a line of n cells, going dir: the first position that
// is blocked (n or -1 past the ends) or free with a forced neighbour on one of
// the side lines (null outside the grid).
int ScanLine(const std::uint64_t* line, const std::uint64_t* a, const std::uint64_t* b, int words, int n,
             int p, int dir) {
    if (dir > 0) {
        const int q = p + 1;
        if (q >= n) return n;
        std::uint64_t mask = ~std::uint64_t{0} << (q & 63);
        for (int w = q >> 6; w < words; ++w, mask = ~std::uint64_t{0}) {
            const std::uint64_t stop = (~line[w] | OpeningsUp(a, w) | OpeningsUp(b, w)) & mask;
            if (stop) return std::min(n, (w << 6) + std::countr_zero(stop));
        }
        return n;
    }
    const int q = p - 1;
    if (q < 0) return -1;
    std::uint64_t mask = ~std::uint64_t{0} >> (63 - (q & 63));
    for (int w = q >> 6; w >= 0; --w, mask = ~std::uint64_t{0}) {
        const std::uint64_t stop = (~line[w] | OpeningsDown(a, w, words) | OpeningsDown(b, w, words)) & mask;
        if (stop) return (w << 6) + 63 - std::countl_zero(stop);
    }
    return -1;
}

}  // namespace

void JumpPointSearch::Prepare(std::size_t cells) {
    if (nodes_.size() != cells) {
        nodes_.assign(cells, Node{0, -1, 0, 0});
        stamp_ = 0;
    }
    if (++stamp_ == 0) {  // wrapped: clear the stamps once
        for (Node& node : nodes_) node.seen = node.closed = 0;
        stamp_ = 1;
    }
    const std::size_t ring = 2 * kNavDiagonalCost * static_cast<std::size_t>(std::max(width_, height_)) + 1;
    if (buckets_.size() != ring) buckets_.assign(ring, {});
    for (const std::size_t bucket : filled_) buckets_[bucket].clear();
    filled_.clear();
    open_ = 0;
}

int JumpPointSearch::JumpStraight(int x, int z, int dx, int dz) const {
    const NavGrid& grid = *grid_;
    if (dz == 0) {
        const std::uint64_t* line = grid.WalkableRowBits(z);
        const std::uint64_t* below = z > 0 ? grid.WalkableRowBits(z - 1) : nullptr;
        const std::uint64_t* above = z + 1 < height_ ? grid.WalkableRowBits(z + 1) : nullptr;
        const int stop = ScanLine(line, below, above, grid.RowWords(), width_, x, dx);
        if (goalZ_ == z && (goalX_ - x) * dx > 0 && (stop - goalX_) * dx >= 0) return goal_;
        if (stop < 0 || stop >= width_ || !Bit(line, stop)) return -1;
        return z * width_ + stop;
    }
    const std::uint64_t* line = grid.WalkableColumnBits(x);
    const std::uint64_t* left = x > 0 ? grid.WalkableColumnBits(x - 1) : nullptr;
    const std::uint64_t* right = x + 1 < width_ ? grid.WalkableColumnBits(x + 1) : nullptr;
    const int stop = ScanLine(line, left, right, grid.ColumnWords(), height_, z, dz);
    if (goalX_ == x && (goalZ_ - z) * dz > 0 && (stop - goalZ_) * dz >= 0) return goal_;
    if (stop < 0 || stop >= height_ || !Bit(line, stop)) return -1;
    return stop * width_ + x;
}

int JumpPointSearch::JumpDiagonal(int x, int z, int dx, int dz) const {
    // A diagonal run has no forced neighbours of its own (both cells beside
    // each step are free); it stops where one of its straight parts would.
    for (;;) {
        const int nx = x + dx, nz = z + dz;
        if (!Free(nx, nz) || !Free(nx, z) || !Free(x, nz)) return -1;
        x = nx;
        z = nz;
        const int cell = z * width_ + x;
        if (cell == goal_) return cell;
        if (JumpStraight(x, z, dx, 0) != -1 || JumpStraight(x, z, 0, dz) != -1) return cell;
    }
}

int JumpPointSearch::Jump(int x, int z, int dx, int dz) const {
    return dx != 0 && dz != 0 ? JumpDiagonal(x, z, dx, dz) : JumpStraight(x, z, dx, dz);
}

void JumpPointSearch::Relax(int from, int fromX, int fromZ, int to) {
    if (to < 0) return;
    Node& node = nodes_[static_cast<std::size_t>(to)];
    if (node.closed == stamp_) return;
    const int toX = to % width_, toZ = to / width_;
    const int cost = nodes_[static_cast<std::size_t>(from)].g + NavOctile(fromX, fromZ, toX, toZ);
    if (node.seen == stamp_ && cost >= node.g) return;
    node.seen = stamp_;
    node.g = cost;
    node.parent = from;
    Push(cost + NavOctile(toX, toZ, goalX_, goalZ_), to);
}

void JumpPointSearch::Push(int f, int cell) {
    const std::size_t bucket = static_cast<std::size_t>(f) % buckets_.size();
    if (buckets_[bucket].empty()) filled_.push_back(bucket);
    buckets_[bucket].push_back(cell);
    ++open_;
}

bool JumpPointSearch::FindCells(const NavGrid& grid, int start, int goal, std::vector<int>& cells) {
    cells.clear();
    lastExpanded_ = 0;
    if (!grid.IsWalkableIndex(start) || !grid.IsWalkableIndex(goal)) return false;
    grid_ = &grid;
    width_ = grid.Width();
    height_ = grid.Height();
    Prepare(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
    goal_ = goal;
    goalX_ = goal % width_;
    goalZ_ = goal / width_;

    Node& first = nodes_[static_cast<std::size_t>(start)];
    first.g = 0;
    first.parent = -1;
    first.seen = stamp_;
    std::size_t f = static_cast<std::size_t>(NavOctile(start % width_, start / width_, goalX_, goalZ_));
    Push(static_cast<int>(f), start);
    while (open_ > 0) {
        auto* bucket = &buckets_[f % buckets_.size()];
        while (bucket->empty()) bucket = &buckets_[++f % buckets_.size()];
        const int current = bucket->back();
        bucket->pop_back();
        --open_;
        Node& node = nodes_[static_cast<std::size_t>(current)];
        if (node.closed == stamp_) continue;  // a stale entry
        node.closed = stamp_;
        ++lastExpanded_;
        if (current == goal) break;

        const int x = current % width_, z = current / width_;
        const auto relax = [&](int to) { Relax(current, x, z, to); };
        const int parent = node.parent;
        if (parent < 0) {
            for (int dz = -1; dz <= 1; ++dz) {
                for (int dx = -1; dx <= 1; ++dx) {
                    if (dx != 0 || dz != 0) relax(Jump(x, z, dx, dz));
                }
            }
            continue;
        }
        const int dx = Sign(x - parent % width_), dz = Sign(z - parent / width_);
        if (dx != 0 && dz != 0) {
            relax(JumpStraight(x, z, dx, 0));
            relax(JumpStraight(x, z, 0, dz));
            relax(JumpDiagonal(x, z, dx, dz));
        } else if (dx != 0) {
            relax(JumpStraight(x, z, dx, 0));
            for (const int side : {-1, 1}) {
                // Blocked beside the cell behind but free beside this one: the
                // way round that side starts here.
                if (!Free(x - dx, z + side) && Free(x, z + side)) {
                    relax(JumpStraight(x, z, 0, side));
                    relax(JumpDiagonal(x, z, dx, side));
                }
            }
        } else {
            relax(JumpStraight(x, z, 0, dz));
            for (const int side : {-1, 1}) {
                if (!Free(x + side, z - dz) && Free(x + side, z)) {
                    relax(JumpStraight(x, z, side, 0));
                    relax(JumpDiagonal(x, z, side, dz));
                }
            }
        }
    }
    if (nodes_[static_cast<std::size_t>(goal)].closed != stamp_) return false;
    Unfold(start, goal, cells);
    return true;
}

int JumpPointSearch::FreeRun(int x, int z, int dx, int dz, int limit) const {
    const NavGrid& grid = *grid_;
    const int stop =
        dz == 0 ? ScanLine(grid.WalkableRowBits(z), nullptr, nullptr, grid.RowWords(), width_, x, dx)
                : ScanLine(grid.WalkableColumnBits(x), nullptr, nullptr, grid.ColumnWords(), height_, z, dz);
    return std::min(limit, std::abs(stop - (dz == 0 ? x : z)) - 1);
}

void JumpPointSearch::Unfold(int start, int goal, std::vector<int>& cells) {
    chain_.clear();
    for (int at = goal; at != -1; at = nodes_[static_cast<std::size_t>(at)].parent) chain_.push_back(at);
    std::reverse(chain_.begin(), chain_.end());
    legs_.clear();
    for (std::size_t i = 1; i < chain_.size(); ++i) {
        const int ax = chain_[i - 1] % width_, az = chain_[i - 1] / width_;
        const int bx = chain_[i] % width_, bz = chain_[i] / width_;
        const Leg leg{Sign(bx - ax), Sign(bz - az), std::max(std::abs(bx - ax), std::abs(bz - az))};
        if (!legs_.empty() && legs_.back().dx == leg.dx && legs_.back().dz == leg.dz) {
            legs_.back().count += leg.count;
        } else {
            legs_.push_back(leg);
        }
    }

    int x = start % width_, z = start / width_;
    cells.push_back(start);
    const auto step = [&](int dx, int dz, int count) {
        for (int n = 0; n < count; ++n) {
            x += dx;
            z += dz;
            cells.push_back(z * width_ + x);
        }
    };
    for (std::size_t i = 0; i < legs_.size(); ++i) {
        const Leg diagonal = legs_[i];
        const bool pair = diagonal.dx != 0 && diagonal.dz != 0 && i + 1 < legs_.size() &&
                          ((legs_[i + 1].dx == 0 && legs_[i + 1].dz == diagonal.dz) ||
                           (legs_[i + 1].dz == 0 && legs_[i + 1].dx == diagonal.dx));
        if (!pair) {
            step(diagonal.dx, diagonal.dz, diagonal.count);
            continue;
        }
        // Jump points put the diagonal run before the straight one. Where the
        // other order would hit an obstacle, the turn between them is a corner
        // the straightening keeps, and far from the obstacle it is a poor one:
        // there each straight step goes as early as it legally can, which lays
        // the diagonal along the obstacle up to its corner. Straight step k can
        // go before diagonal step j while k + 1 cells beyond that step's cell
        // are free; so it goes after the last diagonal step with fewer.
        const Leg straight = legs_[++i];
        latest_.assign(static_cast<std::size_t>(straight.count) + 2, -1);
        bool tight = false;
        for (int j = 0; j < diagonal.count; ++j) {
            const int run = FreeRun(x + j * diagonal.dx, z + j * diagonal.dz, straight.dx, straight.dz,
                                    straight.count + 1);
            if (run <= straight.count) {
                latest_[static_cast<std::size_t>(run)] = j;
                tight = true;
            }
        }
        if (!tight) {
            step(diagonal.dx, diagonal.dz, diagonal.count);
            step(straight.dx, straight.dz, straight.count);
            continue;
        }
        int done = 0, after = -1;
        for (int k = 1; k <= straight.count; ++k) {
            after = std::max(after, latest_[static_cast<std::size_t>(k)]);
            step(diagonal.dx, diagonal.dz, after + 1 - done);
            done = std::max(done, after + 1);
            step(straight.dx, straight.dz, 1);
        }
        step(diagonal.dx, diagonal.dz, diagonal.count - done);
    }
}

}  // namespace zorvic::platform
