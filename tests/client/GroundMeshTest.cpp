/*
 * Checks the ground built from a GroundDescription: the grid's extent and triangle count, the
 * colour at a point, and the grouping of triangles into tiles. Build makes the mesh, and
 * GroupIntoTiles then reorders that mesh's index list in place and returns one run of indices with
 * its bounds for each tile. Colours are asked for by position alone, without building a mesh.
 */
#include "client/GroundMesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace zorvic::client {
namespace {

TEST(GroundMeshTest, CoversTheAreaFacingUp) {
    GroundDescription ground;
    ground.min = {-10, -6};
    ground.max = {10, 7};
    ground.cellSize = 2.0f;
    const MeshData mesh = GroundMesh::Build(ground);
    // The area is 20 units wide, which gives 10 cells of 2, and 13 deep, which gives 6.5 and so 7
    // rows; with two triangles a cell that makes 140.
    EXPECT_EQ(mesh.TriangleCount(), 10u * 7u * 2u);  // the last row is a partial cell
    const Bounds b = mesh.ComputeBounds();
    EXPECT_EQ(b.min, glm::vec3(-10, 0, -6));
    EXPECT_EQ(b.max, glm::vec3(10, 0, 7));
    for (const Vertex& v : mesh.vertices) ASSERT_EQ(v.normal, glm::vec3(0, 1, 0));
}

TEST(GroundMeshTest, MostlyGrassWithEarthWhereAsked) {
    GroundDescription ground;
    int green = 0, total = 0;
    for (float x = -50; x <= 50; x += 2.5f) {
        for (float z = -50; z <= 50; z += 2.5f) {
            const glm::vec4 c = GroundMesh::ColorAt(ground, {x, z});
            green += c.g > c.r && c.g > c.b;
            ++total;
        }
    }
    // The walk takes 41 by 41 samples, 1681 in all, so more than 1344 must have green as their
    // strongest channel.
    EXPECT_GT(green, total * 8 / 10);

    ground.earthPatches.push_back({{3, 4}, 2.0f});
    const glm::vec4 earth = GroundMesh::ColorAt(ground, {3, 4});
    EXPECT_GT(earth.r, earth.g * 0.85f);  // brown, not green
}

TEST(GroundMeshTest, ColoursDoNotDependOnTheCellSize) {
    GroundDescription coarse, fine;
    // Colour belongs to the place and not to the grid, so a finer mesh must not repaint the
    // ground.
    fine.cellSize = 0.5f;
    EXPECT_EQ(GroundMesh::ColorAt(coarse, {7.3f, -2.1f}), GroundMesh::ColorAt(fine, {7.3f, -2.1f}));
}

TEST(GroundMeshTest, TilesGroupEveryTriangleOnceWithinItsTile) {
    GroundDescription ground;
    ground.min = {-10, -6};
    ground.max = {10, 7};
    ground.cellSize = 2.0f;
    MeshData mesh = GroundMesh::Build(ground);
    // Grouping changes the mesh itself, so a copy is kept to compare against.
    const MeshData before = mesh;
    const std::vector<GroundTile> tiles = GroundMesh::GroupIntoTiles(mesh, 8.0f);
    // 20 / 8 rounds up to 3 tiles across and 13 / 8 to 2 deep.
    ASSERT_EQ(tiles.size(), 3u * 2u);  // 20 x 13 units in tiles of 8
    EXPECT_EQ(mesh.vertices.size(), before.vertices.size());

    // The runs follow each other and cover the whole index list.
    std::uint32_t next = 0;
    for (const GroundTile& tile : tiles) {
        EXPECT_EQ(tile.firstIndex, next);
        EXPECT_EQ(tile.indexCount % 3, 0u);
        next += tile.indexCount;
        for (std::uint32_t i = tile.firstIndex; i < tile.firstIndex + tile.indexCount; ++i) {
            const glm::vec3 p = mesh.vertices[mesh.indices[i]].position;
            ASSERT_TRUE(glm::all(glm::greaterThanEqual(p, tile.bounds.min)) &&
                        glm::all(glm::lessThanEqual(p, tile.bounds.max)));
        }
        // Triangles are kept whole, so a tile may reach past its 8 units by up to one cell, 10
        // units here.
        EXPECT_LE(tile.bounds.max.x - tile.bounds.min.x, 8.0f + ground.cellSize);
        EXPECT_LE(tile.bounds.max.z - tile.bounds.min.z, 8.0f + ground.cellSize);
    }
    EXPECT_EQ(next, before.indices.size());

    // The same triangles, in the same winding, only in another order.
    auto triangles = [](const MeshData& m) {
        // Each triple keeps its corners in their stored order and only the list is sorted. A
        // flipped or rotated triangle would therefore show up as a difference, while a moved one
        // does not.
        std::vector<std::array<std::uint32_t, 3>> list;
        for (std::size_t t = 0; t < m.TriangleCount(); ++t)
            list.push_back({m.indices[t * 3], m.indices[t * 3 + 1], m.indices[t * 3 + 2]});
        std::sort(list.begin(), list.end());
        return list;
    };
    EXPECT_EQ(triangles(mesh), triangles(before));
}

TEST(GroundMeshTest, NoTilesForAnEmptyMesh) {
    MeshData empty;
    EXPECT_TRUE(GroundMesh::GroupIntoTiles(empty, 8.0f).empty());
}

}  // namespace
}  // namespace zorvic::client
