/*
 * Divides the XZ plane into square cells and records which are blocked, in two layers: a flag for
 * permanent blocks and a count of enabled obstacles. Shapes become cell indices through one shared
 * walk, and each change to a layer is followed by Refresh for that cell and, once per call, a
 * higher version_. Lookups turn world points into cells and back, with world z measured against
 * origin_.y. Loading checks each part of the JSON before building from it.
 */
#include "platform/NavGrid.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace zorvic::platform {

// A cell size that is not above 0 becomes 1 and each side is at least 1, so later divisions and
// indices have something to work on. The layer sizes are computed from width_, height_ and fixed_,
// which must therefore be declared before the members that use them.
NavGrid::NavGrid(Vector2 origin, float cellSize, int width, int height)
    : origin_(origin),
      cellSize_(cellSize > 0 ? cellSize : 1),
      width_(std::max(1, width)),
      height_(std::max(1, height)),
      fixed_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0),
      dynamic_(fixed_.size(), 0),
      walkable_(fixed_.size(), 1) {}

NavCell NavGrid::CellAt(const Vector3& world) const {
    // floor, not a plain cast, which rounds towards zero: with origin 0 and cell size 2, x = -1
    // gives cell -1, while a cast would put it in cell 0.
    return {static_cast<int>(std::floor((world.x - origin_.x) / cellSize_)),
            static_cast<int>(std::floor((world.z - origin_.y) / cellSize_))};
}

Vector3 NavGrid::CellCenter(int x, int z, float y) const {
    return {origin_.x + (static_cast<float>(x) + 0.5f) * cellSize_, y,
            origin_.y + (static_cast<float>(z) + 0.5f) * cellSize_};
}

// Visits the index of each cell the shape overlaps. A bounding rectangle picks the candidates,
// then Overlaps decides cell by cell. The range is clamped to the grid, so a shape wholly outside
// gives an empty loop and no visits.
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
            // The half diagonal covers the box at whatever yaw it has: half extents 3 and 4 reach
            // 5 from the centre.
            const float reach = glm::length(shape.halfExtents);
            lo = shape.center - Vector2{reach};
            hi = shape.center + Vector2{reach};
            break;
        }
    }
    const int x0 = std::max(0, static_cast<int>(std::floor((lo.x - origin_.x) / cellSize_)));
    const int z0 = std::max(0, static_cast<int>(std::floor((lo.y - origin_.y) / cellSize_)));
    const int x1 = std::min(width_ - 1, static_cast<int>(std::floor((hi.x - origin_.x) / cellSize_)));
    const int z1 = std::min(height_ - 1, static_cast<int>(std::floor((hi.y - origin_.y) / cellSize_)));
    for (int z = z0; z <= z1; ++z) {
        for (int x = x0; x <= x1; ++x) {
            const Vector2 cellLo{origin_.x + static_cast<float>(x) * cellSize_,
                                 origin_.y + static_cast<float>(z) * cellSize_};
            if (shape.Overlaps(cellLo, cellLo + Vector2{cellSize_})) visit(Index(x, z));
        }
    }
}

// Sets a flag rather than counting, so blocking a cell twice is the same as once and toggling an
// obstacle over it does not clear the flag.
void NavGrid::Block(const NavShape& shape) {
    ForCellsOf(shape, [this](int index) {
        fixed_[static_cast<std::size_t>(index)] = 1;
        Refresh(index);
    });
    ++version_;
}

// The covered cells are worked out once and kept, so later toggles need no geometry. The id is the
// position in obstacles_; removal leaves the slot in place so other ids stay valid.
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
    // Returning when the state is unchanged keeps the counts balanced: enabling twice adds one,
    // not two.
    if (id >= obstacles_.size() || !obstacles_[id].alive || obstacles_[id].enabled == enabled) return;
    Obstacle& obstacle = obstacles_[id];
    obstacle.enabled = enabled;
    for (int index : obstacle.cells) {
        auto& count = dynamic_[static_cast<std::size_t>(index)];
        // A count lets obstacles overlap: with two on a cell, disabling one takes it from 2 to 1
        // and the cell is still covered.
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
    // Must come before alive and cells are cleared; afterwards the call would return early or find
    // no cells, and the counts would stay raised.
    SetObstacleEnabled(id, false);
    obstacles_[id].alive = false;
    obstacles_[id].cells.clear();
    obstacles_[id].cells.shrink_to_fit();
}

// Returns the point's own cell when walkable, otherwise searches square rings around it up to
// maxCells, and gives nullopt when none of them has a walkable cell.
std::optional<NavCell> NavGrid::NearestWalkable(const Vector3& world, int maxCells) const {
    const NavCell c = CellAt(world);
    if (IsWalkable(c.x, c.z)) return c;
    std::optional<NavCell> best;
    float bestDistance = 0;
    // The first hit is not enough, as a ring's corners are farther off than its sides. With cell
    // size 1 and the point at (0.95, 0.5), the centre of cell (-1, -1) is about 1.76 away, but
    // that of cell (2, 0) in the next ring only 1.55.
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

// On failure, out may already hold the numbers read before the bad one, so callers use it only
// after true.
bool ReadFloats(const nlohmann::json& value, std::size_t count, float* out) {
    if (!value.is_array() || value.size() != count) return false;
    for (std::size_t i = 0; i < count; ++i) {
        if (!value[i].is_number()) return false;
        out[i] = value[i].get<float>();
    }
    return true;
}

}  // namespace

std::optional<NavGrid> NavGrid::FromJson(const nlohmann::json& data, std::string& error) {
    if (!data.is_object()) {
        error = "navigation grid: expected an object at \"\"";
        return std::nullopt;
    }
    auto fail = [&error](const std::string& pointer, const char* what) {
        error = "navigation grid: " + std::string(what) + " at \"" + pointer + "\"";
        return std::nullopt;
    };
    float origin[2];
    // contains comes first because operator[] on a const json object with a missing key is
    // undefined behaviour.
    if (!data.contains("origin") || !ReadFloats(data["origin"], 2, origin)) {
        return fail("/origin", "expected [x, z]");
    }
    if (!data.contains("cellSize") || !data["cellSize"].is_number() || data["cellSize"].get<float>() <= 0) {
        return fail("/cellSize", "expected a number above 0");
    }
    // The range is checked as long long before narrowing to int. At most 4096 * 4096 = 16777216
    // cells result, so a cell index fits an int.
    for (const char* key : {"width", "height"}) {
        if (!data.contains(key) || !data[key].is_number_integer() || data[key].get<long long>() < 1 ||
            data[key].get<long long>() > 4096) {
            return fail(std::string("/") + key, "expected a whole number from 1 to 4096");
        }
    }
    NavGrid grid({origin[0], origin[1]}, data["cellSize"].get<float>(), data["width"].get<int>(),
                 data["height"].get<int>());
    // The list is optional; without it the grid has no permanent blocks.
    if (!data.contains("blocked")) return grid;
    const auto& blocked = data["blocked"];
    if (!blocked.is_array()) return fail("/blocked", "expected a list");
    for (std::size_t i = 0; i < blocked.size(); ++i) {
        const std::string pointer = "/blocked/" + std::to_string(i);
        const auto& entry = blocked[i];
        // Five numbers fit the longest form, the box. An entry with several shape keys uses the
        // first of rect, circle and box.
        float v[5];
        if (entry.is_object() && entry.contains("rect")) {
            if (!ReadFloats(entry["rect"], 4, v))
                return fail(pointer + "/rect", "expected [minX, minZ, maxX, maxZ]");
            grid.Block(NavShape::Rect(v[0], v[1], v[2], v[3]));
        } else if (entry.is_object() && entry.contains("circle")) {
            if (!ReadFloats(entry["circle"], 3, v))
                return fail(pointer + "/circle", "expected [x, z, radius]");
            grid.Block(NavShape::Circle(v[0], v[1], v[2]));
        } else if (entry.is_object() && entry.contains("box")) {
            if (!ReadFloats(entry["box"], 5, v)) {
                return fail(pointer + "/box", "expected [x, z, halfX, halfZ, yawDegrees]");
            }
            grid.Block(NavShape::Box({v[0], v[1]}, {v[2], v[3]}, v[4]));
        } else {
            return fail(pointer, "expected an object with rect, circle or box");
        }
    }
    return grid;
}

}  // namespace zorvic::platform
