/*
 * Checks how the camera turns world points into pixels on the shared 1280 by 720 screen, and that
 * its matrices give the same answer as the direct conversion.
 */
#include "client/CameraView.h"

#include <gtest/gtest.h>

#include "ClientTestSupport.h"

namespace zorvic::client {
namespace {

using test_support::kScreen;

TEST(CameraViewTest, LookingAtPutsTheTargetInTheMiddle) {
    const CameraView camera = CameraView::LookingAt({0, 12, -10}, {3, 0, 4});
    const auto p = camera.WorldToScreen({3, 0, 4}, kScreen);
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->pixel.x, 640.0f, 0.01f);
    EXPECT_NEAR(p->pixel.y, 360.0f, 0.01f);
    // The target lies on the view axis, so its depth equals its distance from the eye: the length
    // of (3, -12, 14), about 18.7.
    EXPECT_NEAR(p->depth, glm::length(glm::vec3(3, -12, 14)), 1e-3f);
}

TEST(CameraViewTest, WorldAxesMapToTheScreenAsTheGameExpects) {
    // Looking north (+z): east (+x) is to the right, up is up, behind is nowhere.
    const CameraView camera = CameraView::LookingAt({0, 0, 0}, {0, 0, 10});
    const auto right = camera.WorldToScreen({2, 0, 10}, kScreen);
    const auto up = camera.WorldToScreen({0, 2, 10}, kScreen);
    ASSERT_TRUE(right && up);
    EXPECT_GT(right->pixel.x, 640.0f);
    // Pixel y grows downwards, so a higher point has a smaller y.
    EXPECT_LT(up->pixel.y, 360.0f);
    EXPECT_FALSE(camera.WorldToScreen({0, 0, -5}, kScreen));
    EXPECT_NEAR(glm::dot(camera.Right(), glm::vec3(1, 0, 0)), 1.0f, 1e-5f);
}

TEST(CameraViewTest, MatricesAgreeWithWorldToScreen) {
    CameraView camera = CameraView::LookingAt({4, 9, -7}, {-1, 0, 3});
    // Set to a value of its own so that both paths must read this field.
    camera.verticalFieldOfView = 40.0f;
    const glm::mat4 clip = camera.ProjectionMatrix(kScreen.x / kScreen.y) * camera.ViewMatrix();
    for (glm::vec3 point : {glm::vec3(-1, 0, 3), glm::vec3(2, 1, 5), glm::vec3(-4, 0, 0)}) {
        const glm::vec4 c = clip * glm::vec4(point, 1.0f);
        ASSERT_GT(c.w, 0.0f);
        const glm::vec2 ndc(c.x / c.w, c.y / c.w);
        // Clip space runs from -1 to 1 with y up. The x axis maps to 0 to 1280, while y is
        // flipped, so that 1 becomes pixel row 0.
        const glm::vec2 pixel((ndc.x * 0.5f + 0.5f) * kScreen.x, (0.5f - ndc.y * 0.5f) * kScreen.y);
        const auto p = camera.WorldToScreen(point, kScreen);
        ASSERT_TRUE(p);
        EXPECT_NEAR(p->pixel.x, pixel.x, 0.05f);
        EXPECT_NEAR(p->pixel.y, pixel.y, 0.05f);
    }
}

TEST(CameraViewTest, UnitsPerPixelGrowWithDepth) {
    const CameraView camera;
    EXPECT_NEAR(camera.UnitsPerPixel(20.0f, 720.0f), 2.0f * camera.UnitsPerPixel(10.0f, 720.0f), 1e-6f);
    // A screen without height gives 0 instead of a division by zero.
    EXPECT_EQ(camera.UnitsPerPixel(10.0f, 0.0f), 0.0f);
}

}  // namespace
}  // namespace zorvic::client
