#include <gtest/gtest.h>

#include "client/MeshBuilder.h"

namespace zorvic::client {
namespace {

TEST(MeshBuilderTest, BoxHasOutwardFaces) {
    MeshData mesh;
    MeshBuilder(mesh).Box({1, 2, 3}, {2, 2, 2}, glm::vec4(1));
    ASSERT_EQ(mesh.TriangleCount(), 12u);
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vertex& v = mesh.vertices[mesh.indices[i]];
        EXPECT_GT(glm::dot(v.normal, v.position - glm::vec3(1, 2, 3)), 0.0f);
    }
}

}  // namespace
}  // namespace zorvic::client
