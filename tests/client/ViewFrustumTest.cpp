/*
 * Checks which spheres and boxes a camera's frustum counts as visible. The first tests use a
 * typical view with shapes well inside or outside, and the last one tests shapes close to a single
 * edge. A shape that is partly inside has to count as visible, since skipping it would make it
 * vanish from the picture.
 */
#include "client/ViewFrustum.h"

#include <gtest/gtest.h>

#include <cmath>

#include "client/CameraView.h"

namespace zorvic::client {
namespace {

struct ShapeCase {
    const char* name;
    glm::vec3 center;
    float radius;  // a sphere of it, and the cube around that sphere
    bool visible;
};

class ViewFrustumTest : public ::testing::TestWithParam<ShapeCase> {
protected:
    // The game's usual view: from above and behind, looking at the origin.
    static ViewFrustum Frustum() {
        CameraView camera = CameraView::LookingAt({0, 12, -10}, {0, 0, 0});
        // Set explicitly because a case depends on it: the shape beyond the far plane lies about
        // 138 deep along the view.
        camera.farPlane = 100.0f;
        // The view matrix applies first and the projection second, so the frustum is found in
        // world space, where the shapes are given.
        return ViewFrustum(camera.ProjectionMatrix(16.0f / 9.0f) * camera.ViewMatrix());
    }
};

TEST_P(ViewFrustumTest, SkipsOnlyWhatIsWhollyOutside) {
    const ShapeCase& c = GetParam();
    const ViewFrustum frustum = Frustum();
    EXPECT_EQ(frustum.SphereVisible(c.center, c.radius), c.visible);
    EXPECT_EQ(frustum.BoxVisible(c.center - glm::vec3(c.radius), c.center + glm::vec3(c.radius)), c.visible);
}

INSTANTIATE_TEST_SUITE_P(Cases, ViewFrustumTest,
                         ::testing::Values(ShapeCase{"in the middle", {0, 0, 0}, 0.5f, true},
                                           ShapeCase{"behind the camera", {0, 14, -16}, 1.0f, false},
                                           ShapeCase{"far off to the right", {60, 0, 0}, 2.0f, false},
                                           ShapeCase{"far off to the left", {-60, 0, 0}, 2.0f, false},
                                           ShapeCase{"beyond the far plane", {0, -60, 120}, 3.0f, false},
                                           ShapeCase{"reaching in from the side", {23, 0, 0}, 8.0f, true},
                                           ShapeCase{"around the camera", {0, 12, -10}, 1.0f, true}),
                         [](const auto& info) {
                             // Test names may not contain spaces, so they become underscores.
                             std::string name = info.param.name;
                             for (char& ch : name) ch = ch == ' ' ? '_' : ch;
                             return name;
                         });

TEST(ViewFrustumEdgeTest, AShapeJustOutsideAnEdgeIsSkippedAndOneTouchingItIsNot) {
    // A square 90 degree view along +z: its right edge is the plane x = z.
    CameraView camera = CameraView::LookingAt({0, 0, 0}, {0, 0, 10});
    camera.verticalFieldOfView = 90.0f;
    const ViewFrustum frustum(camera.ProjectionMatrix(1.0f) * camera.ViewMatrix());
    // A point (x, 0, 10) lies (x - 10) / sqrt(2) from the plane. That is 0.5 at x of about 10.71,
    // so 0.2 less overlaps the view and 0.2 more misses it.
    const float touching = 10.0f + 0.5f * std::sqrt(2.0f);  // a 0.5 sphere touches it from outside
    EXPECT_TRUE(frustum.SphereVisible({touching - 0.2f, 0, 10}, 0.5f));
    EXPECT_FALSE(frustum.SphereVisible({touching + 0.2f, 0, 10}, 0.5f));
    EXPECT_TRUE(frustum.BoxVisible({10.1f, -1, 9}, {12, 1, 11}));
    // The box reaches no further than z = 11, so with x starting at 11.1 it has no point where x
    // is below z. The box before it starts at 10.1 and does.
    EXPECT_FALSE(frustum.BoxVisible({11.1f, -1, 9}, {12, 1, 11}));
}

}  // namespace
}  // namespace zorvic::client
