/*
 * Builds a flat, coloured ground grid and sorts its triangles into tiles that can be drawn apart.
 * Build walks the cells and asks ColorAt for one colour per triangle; ColorAt depends on nothing
 * but the description and the point, so the same input gives the same ground. GroupIntoTiles then
 * rewrites the mesh's index list and returns ranges into it, so a GPU copy has to be uploaded
 * after the grouping for those ranges to fit.
 */
#include "client/GroundMesh.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "client/MeshBuilder.h"
#include "client/Palette.h"

namespace zorvic::client {

namespace {

float Lattice(int x, int y, unsigned seed) {
    // Hashes a grid point and seed to a repeatable value from 0 to 1. Negative coordinates wrap to
    // unsigned, which is well defined, and the 24 bits kept at the end fit a float exactly.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8da6b343U ^
                      static_cast<std::uint32_t>(y) * 0xd8163841U ^ seed * 0xcb1ab31fU;
    h ^= h >> 13;
    h *= 0x5bd1e995U;
    h ^= h >> 15;
    return static_cast<float>(h & 0xffffffU) / static_cast<float>(0xffffff);
}

// Smooth value noise in [0, 1].
float Noise(glm::vec2 p, unsigned seed) {
    // Floor, not truncation, keeps the fractions in range below zero: -0.25 gives cell -1 and
    // fraction 0.75, where a plain cast would give cell 0 and -0.25.
    const float fx = std::floor(p.x), fy = std::floor(p.y);
    const int x = static_cast<int>(fx), y = static_cast<int>(fy);
    const float tx = p.x - fx, ty = p.y - fy;
    // The curve is flat at 0 and 1, so the slope does not jump where two lattice cells meet.
    const float sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
    const float a = Lattice(x, y, seed), b = Lattice(x + 1, y, seed);
    const float c = Lattice(x, y + 1, seed), d = Lattice(x + 1, y + 1, seed);
    return glm::mix(glm::mix(a, b, sx), glm::mix(c, d, sx), sy);
}

}  // namespace

glm::vec4 GroundMesh::ColorAt(const GroundDescription& ground, glm::vec2 point) {
    // Two layers, with lattice cells 12.5 and 4 units wide. Their weights add up to 1, which keeps
    // the tone between 0 and 1. Each later mix covers the earlier ones, so the order is grass,
    // bare earth, patches, sand.
    const float tone =
        Noise(point * 0.08f, ground.seed) * 0.65f + Noise(point * 0.25f, ground.seed + 1) * 0.35f;
    glm::vec4 color = glm::mix(palette::kGrassDark, palette::kGrass, glm::smoothstep(0.3f, 0.7f, tone));
    // Scattered bare spots where the broad noise dips low.
    const float bare = Noise(point * 0.045f + glm::vec2(31.0f), ground.seed + 2);
    // Earth shows where this noise is high: none up to 0.78, rising to 80% at 0.9 and above.
    color = glm::mix(color, palette::kEarth, glm::smoothstep(0.78f, 0.9f, bare) * 0.8f);
    for (const GroundPatch& patch : ground.earthPatches) {
        // Distance in patch radii. Up to 0.3 the earth has its full 85%, at 0.8 it has 0.5 * 0.85
        // = 42.5%, and it ends at 1.3, a little outside the radius.
        const float d = glm::length(point - patch.center) / std::max(patch.radius, 0.01f);
        color = glm::mix(color, palette::kEarth, glm::clamp(1.3f - d, 0.0f, 1.0f) * 0.85f);
    }
    // Sand towards the far rim of the map.
    const glm::vec2 size = ground.max - ground.min;
    const glm::vec2 rel = (point - ground.min) / glm::max(size, glm::vec2(1e-3f));
    // Distance to the nearest side as a share of the map's size, so on a map 120 units wide the
    // 0.06 band of sand is 7.2 units deep.
    const float edge = std::min(std::min(rel.x, 1.0f - rel.x), std::min(rel.y, 1.0f - rel.y));
    color = glm::mix(color, palette::kSand, glm::smoothstep(0.06f, 0.0f, edge));
    return color;
}

MeshData GroundMesh::Build(const GroundDescription& ground) {
    MeshData mesh;
    MeshBuilder builder(mesh, ground.seed);
    builder.FaceJitter(0.035f);
    const float cell = std::max(ground.cellSize, 0.25f);
    // Rounding up covers a remainder with one more cell, which the min below cuts off at the map's
    // edge. The default 120 units at 1.25 give 96 columns.
    const int columns = std::max(1, static_cast<int>(std::ceil((ground.max.x - ground.min.x) / cell)));
    const int rows = std::max(1, static_cast<int>(std::ceil((ground.max.y - ground.min.y) / cell)));
    mesh.vertices.reserve(static_cast<std::size_t>(columns) * rows * 6);
    mesh.indices.reserve(static_cast<std::size_t>(columns) * rows * 6);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const float x0 = ground.min.x + static_cast<float>(column) * cell;
            const float z0 = ground.min.y + static_cast<float>(row) * cell;
            const float x1 = std::min(x0 + cell, ground.max.x), z1 = std::min(z0 + cell, ground.max.y);
            const glm::vec3 a(x0, 0, z0), b(x1, 0, z0), c(x1, 0, z1), d(x0, 0, z1);
            // Upward faces: (a, d, c) and (a, c, b) wind counter-clockwise seen from above.
            const glm::vec2 m1((x0 * 2 + x1) / 3, (z0 + z1 * 2) / 3),
                m2((x0 + x1 * 2) / 3, (z0 * 2 + z1) / 3);
            // Points m1 and m2 are the centroids of these two triangles, so a change to the split
            // must change them too.
            builder.Triangle(a, d, c, ColorAt(ground, m1));
            builder.Triangle(a, c, b, ColorAt(ground, m2));
        }
    }
    return mesh;
}

std::vector<GroundTile> GroundMesh::GroupIntoTiles(MeshData& mesh, float tileSize) {
    if (mesh.Empty()) return {};
    const Bounds all = mesh.ComputeBounds();
    const float size = std::max(tileSize, 1e-3f);
    const int columns = std::max(1, static_cast<int>(std::ceil((all.max.x - all.min.x) / size)));
    const int rows = std::max(1, static_cast<int>(std::ceil((all.max.z - all.min.z) / size)));
    const std::size_t triangles = mesh.TriangleCount();
    auto corner = [&](std::size_t triangle, int k) -> const glm::vec3& {
        return mesh.vertices[mesh.indices[triangle * 3 + static_cast<std::size_t>(k)]].position;
    };
    // A counting sort of the triangles by the tile their middle falls in.
    std::vector<std::uint32_t> tileOf(triangles);
    // The extra slot lets counts be stored one place up, so the running sum turns them into
    // starts. Tile counts 2, 0, 3 are held as 0, 2, 0, 3 and become 0, 2, 2, 5: tile 2 begins at
    // triangle 2.
    std::vector<std::uint32_t> start(static_cast<std::size_t>(columns) * rows + 1, 0);
    for (std::size_t t = 0; t < triangles; ++t) {
        const glm::vec3 middle = (corner(t, 0) + corner(t, 1) + corner(t, 2)) / 3.0f;
        // The clamp keeps a middle that lands on the far edge in the last tile.
        const int column = std::clamp(static_cast<int>((middle.x - all.min.x) / size), 0, columns - 1);
        const int row = std::clamp(static_cast<int>((middle.z - all.min.z) / size), 0, rows - 1);
        tileOf[t] = static_cast<std::uint32_t>(row * columns + column);
        ++start[tileOf[t] + 1];
    }
    for (std::size_t i = 1; i < start.size(); ++i) start[i] += start[i - 1];

    std::vector<std::uint32_t> sorted(mesh.indices.size());
    std::vector<std::uint32_t> next(start.begin(), start.end() - 1);
    constexpr float kFar = std::numeric_limits<float>::max();
    // An inside-out box, so the first corner replaces both limits.
    std::vector<Bounds> bounds(next.size(), Bounds{glm::vec3(kFar), glm::vec3(-kFar)});
    for (std::size_t t = 0; t < triangles; ++t) {
        const std::uint32_t slot = next[tileOf[t]]++;
        Bounds& box = bounds[tileOf[t]];
        for (int k = 0; k < 3; ++k) {
            sorted[slot * 3 + static_cast<std::size_t>(k)] =
                mesh.indices[t * 3 + static_cast<std::size_t>(k)];
            box.min = glm::min(box.min, corner(t, k));
            box.max = glm::max(box.max, corner(t, k));
        }
    }
    // Only now may the list be replaced, as corner reads the old order throughout the loop above.
    mesh.indices = std::move(sorted);

    std::vector<GroundTile> tiles;
    for (std::size_t i = 0; i + 1 < start.size(); ++i) {
        // Equal starts mean an empty tile, which is left out; position in the result is therefore
        // not the tile's grid number.
        if (start[i + 1] == start[i]) continue;
        tiles.push_back({bounds[i], start[i] * 3, (start[i + 1] - start[i]) * 3});
    }
    return tiles;
}

}  // namespace zorvic::client
