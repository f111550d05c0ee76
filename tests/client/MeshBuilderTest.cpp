/*
 * Builds small meshes and checks the rules that drawing them relies on: outward winding, unit
 * normals that match it, triangle counts, size limits and repeatable randomness. A MeshBuilder
 * writes into the MeshData it is given, so each check reads the mesh after the builder call.
 * Triangles are read as three consecutive indices into the vertex list. The last test joins two
 * finished meshes through Append and checks that positions, normals and indices all follow.
 */
#include "client/MeshBuilder.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

namespace zorvic::client {
namespace {

// Every face of a convex shape built around `center` must face away from it.
void ExpectOutward(const MeshData& mesh, glm::vec3 center) {
    // An empty mesh would pass the loop below without checking anything. The assertion leaves only
    // this helper, so the calling test goes on.
    ASSERT_FALSE(mesh.Empty());
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vertex& a = mesh.vertices[mesh.indices[i]];
        const Vertex& b = mesh.vertices[mesh.indices[i + 1]];
        const Vertex& c = mesh.vertices[mesh.indices[i + 2]];
        const glm::vec3 centroid = (a.position + b.position + c.position) / 3.0f;
        EXPECT_GT(glm::dot(a.normal, centroid - center), 0.0f) << "face " << i / 3;
        // The stored normal agrees with the winding.
        const glm::vec3 wound = glm::normalize(glm::cross(b.position - a.position, c.position - a.position));
        // Both vectors have length 1, so a dot product of 1 means the same direction; a flipped
        // winding would give -1.
        EXPECT_NEAR(glm::dot(wound, a.normal), 1.0f, 1e-4f);
    }
}

TEST(MeshBuilderTest, ConvexShapesFaceOutwards) {
    {
        MeshData mesh;
        MeshBuilder(mesh).Box({1, 2, 3}, {2, 1, 3}, glm::vec4(1));
        EXPECT_EQ(mesh.TriangleCount(), 12u);
        ExpectOutward(mesh, {1, 2, 3});
    }
    {
        MeshData mesh;
        MeshBuilder(mesh).Frustum({0, 0, 0}, 1.0f, 0.5f, 2.0f, 6, glm::vec4(1), glm::vec4(1));
        // Each of the 6 sides gives 2 triangles for its quad and 1 for each cap, 24 in all.
        EXPECT_EQ(mesh.TriangleCount(), 6u * 4u);  // side quad, top and bottom cap per side
        ExpectOutward(mesh, {0, 1, 0});
    }
    {
        MeshData mesh;
        MeshBuilder(mesh).Frustum({0, 0, 0}, 1.0f, 0.0f, 2.0f, 8, glm::vec4(1), glm::vec4(1));
        // With a top radius of 0 the top cap vanishes and each side quad shrinks to one triangle,
        // leaving 2 per side, 16 in all.
        EXPECT_EQ(mesh.TriangleCount(), 8u * 2u);  // a cone: side and base
        ExpectOutward(mesh, {0, 0.5f, 0});
    }
    {
        MeshData mesh;
        // Roughness is 0 here because a roughened rock need not be convex, and the outward check
        // holds only for convex shapes.
        MeshBuilder(mesh).Rock({0, 1, 0}, 1.0f, 1, 0.0f, glm::vec3(1), glm::vec4(1));
        EXPECT_EQ(mesh.TriangleCount(), 80u);
        ExpectOutward(mesh, {0, 1, 0});
    }
}

TEST(MeshBuilderTest, RockRoughnessStaysWithinItsBounds) {
    MeshData mesh;
    MeshBuilder(mesh, 5).Rock({0, 0, 0}, 1.0f, 1, 0.2f, {1.0f, 0.5f, 1.0f}, glm::vec4(1));
    const Bounds bounds = mesh.ComputeBounds();
    // Radius 1 with roughness 0.2 reaches at most 1 * 1.2; on y the 0.5 squash makes that 0.6.
    EXPECT_LE(bounds.max.x, 1.2f + 1e-4f);
    EXPECT_LE(bounds.max.y, 0.6f + 1e-4f);  // squashed
    EXPECT_GT(bounds.max.x, 0.8f);
}

TEST(MeshBuilderTest, SameSeedSameShapeOtherSeedOtherShape) {
    auto rock = [](std::uint32_t seed) {
        MeshData mesh;
        MeshBuilder(mesh, seed).Rock({0, 0, 0}, 1.0f, 0, 0.3f, glm::vec3(1), glm::vec4(1));
        return mesh.vertices.front().position;
    };
    // Exact equality is meant: the same seed must repeat the same numbers, not merely close ones.
    EXPECT_EQ(rock(3), rock(3));
    EXPECT_NE(rock(3), rock(4));
}

TEST(MeshBuilderTest, DiscAndRingFaceUp) {
    MeshData mesh;
    MeshBuilder builder(mesh);
    // The disc goes in first, so vertex 0 is its centre and vertex 1 lies on its rim; the colour
    // checks at the end depend on that order.
    builder.Disc({0, 0, 0}, 1.0f, 12, {0, 0, 0, 1}, {0, 0, 0, 0});
    builder.Ring({0, 0, 0}, 0.5f, 1.0f, 12, glm::vec4(1));
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const glm::vec3 a = mesh.vertices[mesh.indices[i]].position;
        const glm::vec3 b = mesh.vertices[mesh.indices[i + 1]].position;
        const glm::vec3 c = mesh.vertices[mesh.indices[i + 2]].position;
        // A positive y in the cross product means the triangle is wound counter-clockwise seen
        // from above.
        EXPECT_GT(glm::cross(b - a, c - a).y, 0.0f);
    }
    // The disc fades from its centre to its rim.
    EXPECT_EQ(mesh.vertices[0].color.a, 1.0f);
    EXPECT_EQ(mesh.vertices[1].color.a, 0.0f);
}

TEST(MeshBuilderTest, FaceJitterVariesBrightnessWithinItsAmount) {
    MeshData mesh;
    MeshBuilder(mesh).FaceJitter(0.1f).Box({0, 0, 0}, glm::vec3(1), {0.5f, 0.5f, 0.5f, 1});
    float lowest = 1, highest = 0;
    for (const Vertex& v : mesh.vertices) {
        lowest = std::min(lowest, v.color.r);
        highest = std::max(highest, v.color.r);
    }
    // Jitter scales the colour by up to 10 percent either way: 0.5 * 0.9 = 0.45 and 0.5 * 1.1 =
    // 0.55. The last check fails if the jitter does nothing.
    EXPECT_GE(lowest, 0.45f - 1e-5f);
    EXPECT_LE(highest, 0.55f + 1e-5f);
    EXPECT_GT(highest - lowest, 0.01f);
}

TEST(MeshBuilderTest, DegenerateTrianglesAreDropped) {
    MeshData mesh;
    // The three points lie on one line, so the cross product is zero and no normal could be made
    // from it.
    MeshBuilder(mesh).Triangle({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, glm::vec4(1));
    EXPECT_TRUE(mesh.Empty());
}

TEST(MeshDataTest, AppendMovesPositionsAndTurnsNormals) {
    MeshData part;
    MeshBuilder(part).Quad({0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}, glm::vec4(1));  // faces -y... or +y
    const glm::vec3 before = part.vertices[0].normal;
    MeshData whole;
    MeshBuilder(whole).Box({0, 0, 0}, glm::vec3(1), glm::vec4(1));
    const std::size_t count = whole.vertices.size();
    // Applied right to left: scale, then turn, then move. The part's first corner is the origin,
    // which the first two leave alone, so it lands at x = 5.
    const glm::mat4 transform = glm::translate(glm::mat4(1.0f), {5, 0, 0}) *
                                glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), {0, 0, 1}) *
                                glm::scale(glm::mat4(1.0f), glm::vec3(2.0f));
    whole.Append(part, transform);
    ASSERT_EQ(whole.vertices.size(), count + 4);
    EXPECT_EQ(whole.indices.back(), count + 3);  // indices point at the appended vertices
    EXPECT_NEAR(whole.vertices[count].position.x, 5.0f, 1e-5f);
    const glm::vec3 turned = whole.vertices[count].normal;
    EXPECT_NEAR(glm::length(turned), 1.0f, 1e-5f);  // scale does not stretch normals
    // Multiplying a normal by the plain matrix is right only because the scale is the same on all
    // axes; an uneven scale would need the inverse transpose.
    const glm::vec3 expected = glm::normalize(glm::mat3(transform) * before);
    EXPECT_NEAR(glm::dot(turned, expected), 1.0f, 1e-5f);
}

}  // namespace
}  // namespace zorvic::client
