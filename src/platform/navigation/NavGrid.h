// NavGrid: the walkable ground of the world as a grid of square cells on the
// x-z plane. Cells are blocked by the authored layout (fixed) or by obstacles
// that can be switched on and off while playing (a bridge's blocker). A cell
// is blocked by a shape when the shape covers part of it.
//
// Authored as JSON:
//   {"origin": [x, z], "cellSize": 0.5, "width": 256, "height": 256,
//    "blocked": [{"rect": [minX, minZ, maxX, maxZ]}, {"circle": [x, z, r]},
//                {"box": [x, z, halfX, halfZ, yawDegrees]}]}
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/base/Math.h"
#include "platform/navigation/NavShape.h"

namespace zorvic::platform {

struct NavCell {
    int x = 0;
    int z = 0;
    bool operator==(const NavCell&) const = default;
};

class NavGrid {
public:
    using ObstacleId = std::uint32_t;

    // What authored data may ask for.
    static constexpr int kMaxCells = 4096;  // per side
    static constexpr float kMinCellSize = 0.01f;
    static constexpr float kMaxCellSize = 100.0f;

    // origin is the (x, z) corner of cell (0, 0); sizes below 1 become 1.
    NavGrid(Vector2 origin, float cellSize, int width, int height);

    // Reads the authored form with the fields reader every data file uses; a
    // fault (and a field no rule asks for) throws a DataError naming `file` and
    // the field as a JSON pointer.
    static NavGrid FromJson(const nlohmann::json& data, const std::string& file);

    Vector2 Origin() const { return origin_; }
    float CellSize() const { return cellSize_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    bool InBounds(int x, int z) const { return x >= 0 && z >= 0 && x < width_ && z < height_; }
    int Index(int x, int z) const { return z * width_ + x; }
    // The cell under a world point (may be out of bounds).
    NavCell CellAt(const Vector3& world) const {
        return {CellCoordinate((world.x - origin_.x) / cellSize_), CellCoordinate((world.z - origin_.y) / cellSize_)};
    }
    // The cell holding a coordinate measured in cells from the origin. Far-off
    // points (and NaN, taken as far below) land a little past 2^24 cells away
    // on their own side, so the arithmetic on them cannot overflow.
    static int CellCoordinate(float cells) {
        constexpr float kFar = 1 << 24;
        if (!(cells > -kFar)) return -static_cast<int>(kFar) - 1;
        if (cells > kFar) return static_cast<int>(kFar) + 1;
        // floor: within 2^24 the cut towards zero is exact, and one less below
        // zero when something was cut (agents ask several times a step).
        const int cut = static_cast<int>(cells);
        return static_cast<float>(cut) > cells ? cut - 1 : cut;
    }
    Vector3 CellCenter(int x, int z, float y = 0) const;

    bool IsWalkable(int x, int z) const {
        return InBounds(x, z) && walkable_[static_cast<std::size_t>(Index(x, z))];
    }
    // By cell index, which must be in bounds.
    bool IsWalkableIndex(int index) const { return walkable_[static_cast<std::size_t>(index)]; }
    bool IsWalkable(const Vector3& world) const {
        const NavCell c = CellAt(world);
        return IsWalkable(c.x, c.z);
    }

    // Walkability again, one bit a cell, for scanning many cells at once: bit
    // (i % 64) of word (i / 64) is cell i along a row (x) or a column (z).
    // Bits past the end of a line are clear. z or x must be in bounds.
    int RowWords() const { return rowWords_; }
    const std::uint64_t* WalkableRowBits(int z) const {
        return rowBits_.data() + static_cast<std::size_t>(z) * static_cast<std::size_t>(rowWords_);
    }
    int ColumnWords() const { return columnWords_; }
    const std::uint64_t* WalkableColumnBits(int x) const {
        return columnBits_.data() + static_cast<std::size_t>(x) * static_cast<std::size_t>(columnWords_);
    }

    void Block(const NavShape& shape);

    ObstacleId AddObstacle(const NavShape& shape, bool enabled = true);
    void SetObstacleEnabled(ObstacleId id, bool enabled);
    bool IsObstacleEnabled(ObstacleId id) const;
    void RemoveObstacle(ObstacleId id);

    // Whether walkable ground joins two cells (by index; false when either is
    // blocked). The regions are worked out on the first call after
    // walkability changed and kept, so this is not safe to call from two
    // threads at once.
    bool Connected(int a, int b) const;

    // The cell joined to from (an index) nearest aim by octile distance, the
    // one nearer from among equals; -1 when from is blocked. The last answer
    // is kept (like the regions, not for two threads at once).
    int NearestConnected(int from, NavCell aim) const;

    // The walkable cell nearest a point, searched up to maxCells rings away.
    std::optional<NavCell> NearestWalkable(const Vector3& world, int maxCells) const;

    // Grows by one whenever walkability changes; agents re-plan then.
    std::uint64_t Version() const { return version_; }

private:
    template <class F>
    void ForCellsOf(const NavShape& shape, F&& visit) const;
    void Refresh(int index);
    void EnsureRegions() const;
    void FindRegions() const;
    int SearchNearestConnected(int from, NavCell aim) const;

    struct Obstacle {
        std::vector<int> cells;
        bool enabled = false;
        bool alive = false;
    };

    Vector2 origin_;
    float cellSize_;
    int width_;
    int height_;
    std::vector<std::uint8_t> fixed_;
    std::vector<std::uint16_t> dynamic_;
    std::vector<std::uint8_t> walkable_;  // neither fixed nor under an obstacle
    int rowWords_;
    int columnWords_;
    std::vector<std::uint64_t> rowBits_;
    std::vector<std::uint64_t> columnBits_;
    std::vector<Obstacle> obstacles_;
    std::uint64_t version_ = 0;
    mutable std::vector<int> regions_;  // per cell: its region, or -1 when blocked
    mutable std::uint64_t regionsVersion_ = 0;
    // The last NearestConnected answer, for the walkability it was worked out on.
    struct NearestAnswer {
        std::uint64_t version = ~std::uint64_t{0};
        int from = -1;
        NavCell aim;
        int found = -1;
    };
    mutable NearestAnswer nearest_;
};

}  // namespace zorvic::platform
