#include "platform/navigation/NavSlide.h"

#include <algorithm>
#include <cmath>

#include "platform/navigation/NavGrid.h"

namespace zorvic::platform {

namespace {

constexpr int kNormalCells = 2;  // blocked cells this many cells around count for the edge

// The left-hand normal on the ground plane.
Vector3 Side(const Vector3& direction) {
    return {-direction.z, 0, direction.x};
}

}  // namespace

bool NavSlide::CanStep(const NavGrid& grid, const NavCell& a, const NavCell& b) {
    if (!grid.IsWalkable(b.x, b.z)) return false;
    // Between two blocked cells that meet at a corner there is no way through.
    if (a.x != b.x && a.z != b.z) return grid.IsWalkable(b.x, a.z) || grid.IsWalkable(a.x, b.z);
    return true;
}

Vector3 NavSlide::AwayFromBlocked(const NavGrid& grid, const Vector3& point) {
    const NavCell at = grid.CellAt(point);
    const float half = grid.CellSize() * 0.5f;
    Vector3 away{0};
    for (int dz = -kNormalCells; dz <= kNormalCells; ++dz) {
        for (int dx = -kNormalCells; dx <= kNormalCells; ++dx) {
            const int x = at.x + dx, z = at.z + dz;
            if (grid.IsWalkable(x, z)) continue;  // the world's edge blocks too
            const Vector3 centre = grid.CellCenter(x, z, point.y);
            const Vector3 toPoint = Flat(point - centre);
            const float length = glm::length(toPoint);
            if (length <= 1e-6f) continue;
            // Near cells count most: by the gap between the point and the cell's square.
            const float gap = std::max(0.0f, std::max(std::abs(toPoint.x), std::abs(toPoint.z)) - half);
            away += toPoint / length / (gap * gap + 0.01f);
        }
    }
    const float length = glm::length(away);
    return length > 1e-6f ? away / length : Vector3{0};
}

int NavSlide::NearerOpenSide(const NavGrid& grid, const Vector3& from, const Vector3& direction) {
    // Looks ahead of points further and further to either side. Within a
    // cell of the start the sideways line may cross the obstacle's stepped
    // edge; further out, blocked ground there walls that side in.
    const float stride = grid.CellSize() * 0.5f;
    const Vector3 side = Side(direction);
    const Vector3 ahead = direction * (grid.CellSize() * 0.75f);
    bool open[2] = {true, true};
    for (float along = stride; along <= kGlanceReach; along += stride) {
        for (int k = 0; k < 2; ++k) {
            const Vector3 beside = from + side * (k == 0 ? along : -along);
            if (!open[k]) continue;
            if (!grid.IsWalkable(beside)) {
                if (along > grid.CellSize()) open[k] = false;
            } else if (grid.IsWalkable(beside + ahead)) {
                return k == 0 ? 1 : -1;
            }
        }
    }
    return 0;
}

Vector3 NavSlide::Step(const NavGrid& grid, const Vector3& from, NavCell& cell, const Vector3& step,
                       int& side) {
    const Vector3 straight = from + step;
    if (const NavCell to = grid.CellAt(straight); CanStep(grid, cell, to)) {
        side = 0;  // clear of obstacles: the next one picks its own way round
        cell = to;
        return straight;
    }
    const float length = glm::length(Flat(step));
    if (length <= 1e-7f) return from;
    const Vector3 direction = Flat(step) / length;

    Vector3 normal = AwayFromBlocked(grid, from);
    if (glm::length(normal) == 0) normal = -direction;
    // Drop the part of the step that goes into the obstacle.
    const float into = glm::dot(step, normal);
    Vector3 slide = Flat(into < 0 ? step - into * normal : step);
    const float lateral = glm::dot(slide, Side(direction));
    const int way = lateral > 1e-7f ? 1 : lateral < -1e-7f ? -1 : 0;
    const bool headOn = glm::length(slide) < kGlance * length;
    // The way round is kept while the obstacle is touched: the stepped edge
    // of a grid would otherwise turn the slide back and forth. Almost head-on,
    // a small obstacle is slipped round by its nearer side; a wall (no end
    // within reach) keeps only what the slide had.
    if (side == 0) side = headOn ? NearerOpenSide(grid, from, direction) : way;
    if (side != 0 && (headOn || way != side))
        slide = Side(direction) * static_cast<float>(side) * std::max(kGlance * length, glm::length(slide));
    // The slide, else whichever of its axis parts is free, else the step's.
    const Vector3 tries[] = {slide,
                             std::abs(slide.x) >= std::abs(slide.z) ? Vector3{slide.x, 0, 0} : Vector3{0, 0, slide.z},
                             std::abs(slide.x) >= std::abs(slide.z) ? Vector3{0, 0, slide.z} : Vector3{slide.x, 0, 0},
                             std::abs(step.x) >= std::abs(step.z) ? Vector3{step.x, 0, 0} : Vector3{0, 0, step.z},
                             std::abs(step.x) >= std::abs(step.z) ? Vector3{0, 0, step.z} : Vector3{step.x, 0, 0}};
    for (const Vector3& move : tries) {
        if (!(glm::length(move) > 1e-7f)) continue;
        if (const NavCell to = grid.CellAt(from + move); CanStep(grid, cell, to)) {
            cell = to;
            return from + move;
        }
    }
    return from;
}

Vector3 NavSlide::Move(const NavGrid& grid, const Vector3& from, const Vector3& offset, int& side) {
    // The cell the point is in goes along from piece to piece: each is worked
    // out once.
    NavCell cell = grid.CellAt(from);
    // An agent standing off the walkable ground may walk back onto it.
    if (!grid.IsWalkable(cell.x, cell.z)) return from + offset;
    // Standing still, as most agents do most frames: the one step below would
    // find the way clear and stay where it is.
    if (offset.x == 0 && offset.y == 0 && offset.z == 0) {
        side = 0;
        return from;
    }
    // In pieces shorter than half a cell, so no step jumps a thin wall.
    const float length = glm::length(Flat(offset));
    const float longest = grid.CellSize() * 0.45f;
    if (length <= longest) {
        // One piece, the offset itself (what the loop below makes of it).
        const Vector3 next = Step(grid, from, cell, offset, side);
        return next == from ? from : next;
    }
    const int pieces = std::clamp(static_cast<int>(std::ceil(length / longest)), 1, 64);
    const Vector3 piece = offset / static_cast<float>(pieces);
    Vector3 at = from;
    for (int i = 0; i < pieces; ++i) {
        const Vector3 next = Step(grid, at, cell, piece, side);
        if (next == at) break;
        at = next;
    }
    return at;
}

}  // namespace zorvic::platform
