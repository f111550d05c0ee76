// JumpPointSearch: optimal cell paths on a NavGrid with the moves of
// PathFinder (eight neighbours, costs 10 straight and 14 diagonal, a diagonal
// step only with both cells beside it free), found by expanding jump points
// only: the cells where some optimal path has to turn. Runs between them are
// scanned 64 cells at a time on the grid's walkability bits, so open ground
// and long corridors cost a few words per line instead of a cell each.
//
// It only answers whether and how the goal can be reached; PathFinder picks
// the nearest reachable cell to an unreachable goal beforehand, from the
// grid's regions.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/navigation/NavGrid.h"

namespace zorvic::platform {

class JumpPointSearch {
public:
    // Fills cells with an optimal path from start to goal (cell indices, both
    // ends included, one step apart) and returns true; false with cells empty
    // when the goal cannot be reached or is blocked.
    bool FindCells(const NavGrid& grid, int start, int goal, std::vector<int>& cells);

    // Jump points expanded by the last search.
    int LastExpanded() const { return lastExpanded_; }

private:
    struct Leg {
        int dx;
        int dz;
        int count;
    };
    struct Node {
        int g;
        int parent;
        std::uint32_t seen;    // search stamp when g and parent are valid
        std::uint32_t closed;  // search stamp when expanded
    };
    void Prepare(std::size_t cells);
    bool Free(int x, int z) const { return grid_->IsWalkable(x, z); }
    // The next jump point from (x, z) going (dx, dz), or -1 if there is none.
    int Jump(int x, int z, int dx, int dz) const;
    int JumpStraight(int x, int z, int dx, int dz) const;
    int JumpDiagonal(int x, int z, int dx, int dz) const;
    void Relax(int from, int fromX, int fromZ, int to);
    void Push(int f, int cell);
    // Free cells after (x, z) going (dx, dz), counted up to limit.
    int FreeRun(int x, int z, int dx, int dz, int limit) const;
    // The cell path along the jump points found.
    void Unfold(int start, int goal, std::vector<int>& cells);

    const NavGrid* grid_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    int goal_ = 0;
    int goalX_ = 0;
    int goalZ_ = 0;

    std::vector<Node> nodes_;
    // Open cells by f, modulo the ring, last in first out within one f. A jump
    // raises f by at most twice its cost, so the ring spans every f open at once.
    std::vector<std::vector<int>> buckets_;
    std::vector<std::size_t> filled_;  // buckets that may hold entries
    std::size_t open_ = 0;
    std::vector<int> chain_;
    std::vector<Leg> legs_;
    std::vector<int> latest_;
    std::uint32_t stamp_ = 0;
    int lastExpanded_ = 0;
};

}  // namespace zorvic::platform
