// Move costs on a NavGrid in tenths of a cell (10 straight, 14 diagonal) and
// the matching octile estimate. Whole numbers keep the searches' bucket
// queues exact.
#pragma once

#include <algorithm>
#include <cstdlib>

namespace zorvic::platform {

inline constexpr int kNavStraightCost = 10;
inline constexpr int kNavDiagonalCost = 14;

inline int NavOctile(int ax, int az, int bx, int bz) {
    const int dx = std::abs(ax - bx);
    const int dz = std::abs(az - bz);
    return kNavStraightCost * std::max(dx, dz) + (kNavDiagonalCost - kNavStraightCost) * std::min(dx, dz);
}

}  // namespace zorvic::platform
