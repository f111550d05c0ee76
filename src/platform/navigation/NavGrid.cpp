/*
 * Keeps a rectangular grid of walkable and blocked cells and answers which cells connect and which
 * free one lies nearest. ForCellsOf turns shapes into cells; Block marks those for good, while
 * obstacles add to a per-cell count that can be taken back. Both go through Refresh, which keeps
 * the walkable flags and the row and column bit lines in step. Each such change raises version_,
 * which tells the lazily built regions and the remembered nearest-cell answer that they are out of
 * date.
 */
#include "platform/navigation/NavGrid.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/base/DataError.h"
#include "platform/navigation/NavCost.h"
#include "platform/scene/FieldReader.h"

namespace zorvic::platform {

NavGrid::NavGrid(Vector2 origin, float cellSize, int width, int height)
    : origin_(origin),
      cellSize_(cellSize > 0 ? cellSize : 1),
      width_(std::max(1, width)),
      height_(std::max(1, height)),
      fixed_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0),
      dynamic_(fixed_.size(), 0),
      walkable_(fixed_.size(), 1),
      rowWords_((width_ + 63) / 64),
      columnWords_((height_ + 63) / 64),
      rowBits_(static_cast<std::size_t>(rowWords_) * static_cast<std::size_t>(height_)),
      columnBits_(static_cast<std::size_t>(columnWords_) * static_cast<std::size_t>(width_)) {
    // The bit lines start as zeros, which reads as blocked, so each cell has to be written once.
    // Bits past the last cell of a line are never set and keep reading as blocked.
    for (int index = 0; index < static_cast<int>(walkable_.size()); ++index) Refresh(index);
}

// Has to run for a cell after each change to its fixed_ or dynamic_ entry, as walkable_ and both
// bit lines are derived from those. With width 100 a row takes 2 words, so cell (70, 3) is bit 6
// of row word 3 * 2 + 1 = 7.
void NavGrid::Refresh(int index) {
    const auto i = static_cast<std::size_t>(index);
    const bool walkable = !fixed_[i] && dynamic_[i] == 0;
    walkable_[i] = walkable;
    const int x = index % width_, z = index / width_;
    const auto set = [walkable](std::uint64_t& word, int bit) {
        const std::uint64_t mask = std::uint64_t{1} << bit;
        word = walkable ? word | mask : word & ~mask;
    };
    set(rowBits_[static_cast<std::size_t>(z * rowWords_ + x / 64)], x % 64);
    set(columnBits_[static_cast<std::size_t>(x * columnWords_ + z / 64)], z % 64);
}

Vector3 NavGrid::CellCenter(int x, int z, float y) const {
    return {origin_.x + (static_cast<float>(x) + 0.5f) * cellSize_, y,
            origin_.y + (static_cast<float>(z) + 0.5f) * cellSize_};
}

// Narrows the search to the shape's bounding rectangle, clamped to the grid, then lets Overlaps
// decide cell by cell. Where the clamped range is empty, nothing is visited.
template <class F>
void NavGrid::ForCellsOf(const NavShape& shape, F&& visit) const {
    Vector2 lo, hi;
    switch (shape.kind) {
        case NavShape::Kind::Rect:
            lo = shape.min;
            hi = shape.max;
            break;
        case NavShape::Kind::Circle:
            lo = shape.center - Vector2{shape.radius};
            hi = shape.center + Vector2{shape.radius};
            break;
        case NavShape::Kind::Box: {
            // The half diagonal bounds the box at any yaw: half extents of 3 and 4 give a reach of
            // 5. Surplus cells are dropped by the Overlaps test.
            const float reach = glm::length(shape.halfExtents);
            lo = shape.center - Vector2{reach};
            hi = shape.center + Vector2{reach};
            break;
        }
    }
    const int x0 = std::max(0, CellCoordinate((lo.x - origin_.x) / cellSize_));
    const int z0 = std::max(0, CellCoordinate((lo.y - origin_.y) / cellSize_));
    const int x1 = std::min(width_ - 1, CellCoordinate((hi.x - origin_.x) / cellSize_));
    const int z1 = std::min(height_ - 1, CellCoordinate((hi.y - origin_.y) / cellSize_));
    for (int z = z0; z <= z1; ++z) {
        for (int x = x0; x <= x1; ++x) {
            const Vector2 cellLo{origin_.x + static_cast<float>(x) * cellSize_,
                                 origin_.y + static_cast<float>(z) * cellSize_};
            if (shape.Overlaps(cellLo, cellLo + Vector2{cellSize_})) visit(Index(x, z));
        }
    }
}

void NavGrid::Block(const NavShape& shape) {
    ForCellsOf(shape, [this](int index) {
        fixed_[static_cast<std::size_t>(index)] = 1;
        Refresh(index);
    });
    ++version_;
}

// The cells are worked out once, here, and toggling replays this list, so a moved obstacle has to
// be removed and added anew. The id is the position in obstacles_, where removed entries keep
// their place so that other ids stay valid.
NavGrid::ObstacleId NavGrid::AddObstacle(const NavShape& shape, bool enabled) {
    Obstacle obstacle;
    obstacle.alive = true;
    ForCellsOf(shape, [&obstacle](int index) { obstacle.cells.push_back(index); });
    obstacles_.push_back(std::move(obstacle));
    const auto id = static_cast<ObstacleId>(obstacles_.size() - 1);
    SetObstacleEnabled(id, enabled);
    return id;
}

void NavGrid::SetObstacleEnabled(ObstacleId id, bool enabled) {
    // Asking for the state it already has must change nothing, or the counts below would drift.
    if (id >= obstacles_.size() || !obstacles_[id].alive || obstacles_[id].enabled == enabled) return;
    Obstacle& obstacle = obstacles_[id];
    obstacle.enabled = enabled;
    for (int index : obstacle.cells) {
        auto& count = dynamic_[static_cast<std::size_t>(index)];
        // A count lets obstacles overlap: a cell under two of them goes from 2 to 1 when one is
        // disabled and stays blocked until the other is too.
        count = static_cast<std::uint16_t>(enabled ? count + 1 : count - 1);
        Refresh(index);
    }
    ++version_;
}

bool NavGrid::IsObstacleEnabled(ObstacleId id) const {
    return id < obstacles_.size() && obstacles_[id].alive && obstacles_[id].enabled;
}

void NavGrid::RemoveObstacle(ObstacleId id) {
    if (id >= obstacles_.size() || !obstacles_[id].alive) return;
    // Disabling comes first because it needs both the alive mark and the cell list to take this
    // obstacle's counts back.
    SetObstacleEnabled(id, false);
    obstacles_[id].alive = false;
    obstacles_[id].cells.clear();
    obstacles_[id].cells.shrink_to_fit();
}

void NavGrid::EnsureRegions() const {
    // However many grid changes fall between two queries, they cost a single rebuild.
    if (regions_.empty() || regionsVersion_ != version_) FindRegions();
}

bool NavGrid::Connected(int a, int b) const {
    // Blocked cells all carry region -1, so without this test two of them would count as
    // connected.
    if (!IsWalkableIndex(a) || !IsWalkableIndex(b)) return false;
    EnsureRegions();
    return regions_[static_cast<std::size_t>(a)] == regions_[static_cast<std::size_t>(b)];
}

int NavGrid::NearestConnected(int from, NavCell aim) const {
    if (!IsWalkableIndex(from)) return -1;
    // A walker held back from an unreachable goal asks again and again from
    // where it stands.
    if (nearest_.version == version_ && nearest_.from == from && nearest_.aim == aim) return nearest_.found;
    const int found = SearchNearestConnected(from, aim);
    nearest_ = {version_, from, aim, found};
    return found;
}

// Ranks the cells of from's region by octile cost to aim, then by octile cost to from. The rings
// reach far enough to cover the whole grid, even for an aim outside it, and from itself qualifies,
// so there is an answer.
int NavGrid::SearchNearestConnected(int from, NavCell aim) const {
    EnsureRegions();
    const int region = regions_[static_cast<std::size_t>(from)];
    const int fromX = from % width_, fromZ = from / width_;
    int best = -1, bestH = 0, bestD = 0;
    const auto consider = [&](int x, int z) {
        const int index = z * width_ + x;
        if (regions_[static_cast<std::size_t>(index)] != region) return;
        const int h = NavOctile(x, z, aim.x, aim.z);
        const int d = NavOctile(x, z, fromX, fromZ);
        if (best < 0 || h < bestH || (h == bestH && d < bestD)) {
            best = index;
            bestH = h;
            bestD = d;
        }
    };
    // Ring r holds the cells r steps from aim, none nearer than r straight
    // steps, so once that passes the best found no later ring can beat it.
    const int rings = std::max({aim.x + 1, width_ - aim.x, aim.z + 1, height_ - aim.z});
    // Equality goes on because the next ring may hold a cell of the same cost that lies nearer to
    // from. A best found three diagonal steps away costs 42, so ring 4, at 40 or more, is still
    // searched, while ring 5, at 50, is not.
    for (int r = 0; r < rings && (best < 0 || kNavStraightCost * r <= bestH); ++r) {
        const int x0 = std::max(0, aim.x - r), x1 = std::min(width_ - 1, aim.x + r);
        for (int z = std::max(0, aim.z - r); z <= std::min(height_ - 1, aim.z + r); ++z) {
            if (z == aim.z - r || z == aim.z + r) {
                for (int x = x0; x <= x1; ++x) consider(x, z);
            } else {
                if (aim.x - r >= 0) consider(aim.x - r, z);
                if (r > 0 && aim.x + r < width_) consider(aim.x + r, z);
            }
        }
    }
    return best;
}

namespace {

// The first cell from x on (up to n) whose bit is set, or clear when want is false.
int NextBit(const std::uint64_t* line, int words, int n, int x, bool want) {
    if (x >= n) return n;
    std::uint64_t mask = ~std::uint64_t{0} << (x & 63);
    for (int w = x >> 6; w < words; ++w, mask = ~std::uint64_t{0}) {
        const std::uint64_t bits = (want ? line[w] : ~line[w]) & mask;
        if (bits) return std::min(n, (w << 6) + std::countr_zero(bits));
    }
    return n;
}

}  // namespace

// Union-find over runs instead of cells: each run starts as its own root and is merged with those
// it touches in the previous row. A region's number is the index of its root run, so numbers can
// have gaps and only their equality means anything.
void NavGrid::FindRegions() const {
    // Runs of walkable cells along each row, joined to the runs they touch in
    // the row before. Side neighbours suffice: a diagonal step needs both
    // cells beside it free.
    struct Run {
        int z, begin, end;
    };
    std::vector<Run> runs;
    std::vector<int> parent;
    const auto root = [&parent](int run) {
        while (parent[static_cast<std::size_t>(run)] != run) {
            auto& up = parent[static_cast<std::size_t>(run)];
            up = parent[static_cast<std::size_t>(up)];
            run = up;
        }
        return run;
    };
    std::size_t before = 0, beforeEnd = 0;
    for (int z = 0; z < height_; ++z) {
        const std::size_t rowBegin = runs.size();
        const std::uint64_t* line = WalkableRowBits(z);
        for (int x = NextBit(line, rowWords_, width_, 0, true); x < width_;) {
            const int end = NextBit(line, rowWords_, width_, x, false);
            const int id = static_cast<int>(runs.size());
            runs.push_back({z, x, end});
            parent.push_back(id);
            while (before < beforeEnd && runs[before].end <= x) ++before;
            // The scan leaves before where it is, as one earlier run can touch several in this
            // row: [2, 9) joins both [1, 4) and [6, 8), which become one region through it.
            for (std::size_t k = before; k < beforeEnd && runs[k].begin < end; ++k) {
                parent[static_cast<std::size_t>(root(id))] = root(static_cast<int>(k));
            }
            x = NextBit(line, rowWords_, width_, end, true);
        }
        before = rowBegin;
        beforeEnd = runs.size();
    }
    regions_.assign(walkable_.size(), -1);
    regionsVersion_ = version_;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const auto row = regions_.begin() + static_cast<std::ptrdiff_t>(runs[i].z) * width_;
        // Roots are looked up only after all rows are joined, since a later row can still merge
        // two earlier regions.
        std::fill(row + runs[i].begin, row + runs[i].end, root(static_cast<int>(i)));
    }
}

// Distances are measured from the exact point and not from its cell's centre, so a point near an
// edge favours the neighbour on that side. With maxCells at 0 only the point's own cell is tried.
std::optional<NavCell> NavGrid::NearestWalkable(const Vector3& world, int maxCells) const {
    const NavCell c = CellAt(world);
    if (IsWalkable(c.x, c.z)) return c;
    std::optional<NavCell> best;
    float bestDistance = 0;
    for (int ring = 1; ring <= maxCells; ++ring) {
        for (int dz = -ring; dz <= ring; ++dz) {
            for (int dx = -ring; dx <= ring; ++dx) {
                if (std::max(std::abs(dx), std::abs(dz)) != ring) continue;
                if (!IsWalkable(c.x + dx, c.z + dz)) continue;
                const Vector3 centre = CellCenter(c.x + dx, c.z + dz, world.y);
                const float d =
                    (centre.x - world.x) * (centre.x - world.x) + (centre.z - world.z) * (centre.z - world.z);
                if (!best || d < bestDistance) {
                    best = NavCell{c.x + dx, c.z + dz};
                    bestDistance = d;
                }
            }
        }
        // Cells of later rings lie at least (ring - 1) cells away from the point.
        if (best && static_cast<float>(ring) * cellSize_ > std::sqrt(bestDistance)) return best;
    }
    return best;
}

namespace {

// A list of exactly `count` numbers; `shape` says what they are in a fault.
std::vector<float> Numbers(FieldReader& read, std::string_view field, std::size_t count, const char* shape) {
    std::vector<float> numbers;
    read.Read(field, numbers);
    if (numbers.size() != count) read.Fail(field, std::string("expected ") + shape);
    return numbers;
}

}  // namespace

// Sizes are checked before building, because the constructor quietly replaces bad values: a width
// or a cell size of 0 would become 1.
NavGrid NavGrid::FromJson(const nlohmann::json& data, const std::string& file) {
    if (!data.is_object()) throw DataError(file, "", "", "expected an object, found " + DescribeJsonType(data));
    FieldReader read({{&data, file, ""}}, "", nullptr, nullptr);
    const std::vector<float> origin = Numbers(read, "origin", 2, "[x, z]");
    float cellSize = 0;
    read.Read("cellSize", cellSize);
    // Written as a negated range so that NaN, which fails both comparisons, is refused as well.
    if (!(cellSize >= kMinCellSize && cellSize <= kMaxCellSize)) {
        read.Fail("cellSize", "expected a number from 0.01 to 100");
    }
    int size[2] = {0, 0};
    const char* keys[2] = {"width", "height"};
    for (int i = 0; i < 2; ++i) {
        read.Read(keys[i], size[i]);
        if (size[i] < 1 || size[i] > kMaxCells) {
            read.Fail(keys[i], "expected a whole number from 1 to " + std::to_string(kMaxCells));
        }
    }
    NavGrid grid({origin[0], origin[1]}, cellSize, size[0], size[1]);
    for (FieldReader* entry : read.Objects("blocked", false)) {
        if (entry->Has("rect")) {
            const auto v = Numbers(*entry, "rect", 4, "[minX, minZ, maxX, maxZ]");
            grid.Block(NavShape::Rect(v[0], v[1], v[2], v[3]));
        } else if (entry->Has("circle")) {
            const auto v = Numbers(*entry, "circle", 3, "[x, z, radius]");
            grid.Block(NavShape::Circle(v[0], v[1], v[2]));
        } else if (entry->Has("box")) {
            const auto v = Numbers(*entry, "box", 5, "[x, z, halfX, halfZ, yawDegrees]");
            grid.Block(NavShape::Box({v[0], v[1]}, {v[2], v[3]}, v[4]));
        } else {
            entry->FailHere("expected an object with rect, circle or box");
        }
    }
    read.CheckAllUsed();
    return grid;
}

}  // namespace zorvic::platform
