#include "client/GroundMesh.h"

#include <gtest/gtest.h>

namespace zorvic::client {
namespace {

TEST(GroundMeshTest, CoversTheAreaFacingUp) {
    GroundDescription ground;
    ground.min = {-10, -6};
    ground.max = {10, 7};
    ground.cellSize = 2.0f;
    const MeshData mesh = GroundMesh::Build(ground);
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
    EXPECT_GT(green, total * 8 / 10);

    ground.earthPatches.push_back({{3, 4}, 2.0f});
    const glm::vec4 earth = GroundMesh::ColorAt(ground, {3, 4});
    EXPECT_GT(earth.r, earth.g * 0.85f);  // brown, not green
}

TEST(GroundMeshTest, ColoursDoNotDependOnTheCellSize) {
    GroundDescription coarse, fine;
    fine.cellSize = 0.5f;
    EXPECT_EQ(GroundMesh::ColorAt(coarse, {7.3f, -2.1f}), GroundMesh::ColorAt(fine, {7.3f, -2.1f}));
}

}  // namespace
}  // namespace zorvic::client
