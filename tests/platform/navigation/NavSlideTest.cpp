/*
 * Checks how a point moves over a grid of half-unit cells when blocked cells lie in its way. Each
 * test blocks rectangles, asks for one or more small offsets and compares the resulting position.
 * The side value is passed by reference and carries the chosen way round an obstacle from one call
 * to the next, so tests of longer walks keep one variable across their steps.
 */
#include "platform/navigation/NavSlide.h"

#include <gtest/gtest.h>

#include "platform/navigation/NavGrid.h"

namespace zorvic::platform {
namespace {

class NavSlideTest : public ::testing::Test {
protected:
    // Starts with no side chosen and drops the result, so it suits single steps only.
    Vector3 Move(Vector3 from, Vector3 offset) {
        int side = 0;
        return NavSlide::Move(grid, from, offset, side);
    }
    NavGrid grid{{0, 0}, 0.5f, 40, 40};  // 20 x 20 units
};

TEST_F(NavSlideTest, AFreeStepIsTakenWholeAndAGlancingOneKeepsItsPartAlongTheEdge) {
    EXPECT_EQ(Move({5, 0, 5}, {0.1f, 0, 0.05f}), Vector3(5.1f, 0, 5.05f));
    grid.Block(NavShape::Rect(6, 0, 7, 20));  // a wall along z
    // The full step would end at x 6.05, inside the wall.
    const Vector3 at = Move({5.95f, 0, 5}, {0.1f, 0, 0.1f});
    EXPECT_LT(at.x, 6.0f);
    EXPECT_NEAR(at.z, 5.1f, 0.005f) << "the part along the wall is kept";
}

TEST_F(NavSlideTest, NeitherThinWallsNorTouchingCornersLetAPointThrough) {
    grid.Block(NavShape::Rect(6, 0, 6.5f, 20));  // one cell thick
    // The step would end at x 7.9, on free ground beyond the wall, so testing the end point alone
    // would miss the crossing.
    const Vector3 fast = Move({5.9f, 0, 5}, {2.0f, 0, 0});  // a long frame's step
    EXPECT_LT(fast.x, 6.0f);
    // Two blocked cells meeting at a corner: no squeezing between them diagonally.
    NavGrid corners({0, 0}, 0.5f, 40, 40);
    corners.Block(NavShape::Rect(5, 5.5f, 5.5f, 6));
    corners.Block(NavShape::Rect(5.5f, 5, 6, 5.5f));
    int side = 0;
    // Start and end cells are both free; only the two cells beside the diagonal are blocked.
    const Vector3 at = NavSlide::Move(corners, {5.45f, 0, 5.45f}, {0.1f, 0, 0.1f}, side);
    EXPECT_FALSE(at.x >= 5.5f && at.z >= 5.5f) << "went through the corner";
}

TEST_F(NavSlideTest, StandingStillStaysAndLetsGoOfTheWayRoundOnlyOnTheGround) {
    grid.Block(NavShape::Rect(6, 0, 7, 20));
    int side = 1;  // was sliding round something
    EXPECT_EQ(NavSlide::Move(grid, {5, 0, 5}, Vector3(0), side), Vector3(5, 0, 5));
    EXPECT_EQ(side, 0);
    side = -1;
    EXPECT_EQ(NavSlide::Move(grid, {6.5f, 0, 5}, Vector3(0), side), Vector3(6.5f, 0, 5));  // on the block
    EXPECT_EQ(side, -1);
    side = 1;
    // Height does not count as walking, so side is cleared although y changes.
    EXPECT_EQ(NavSlide::Move(grid, {5, 0, 5}, {0, 0.5f, 0}, side), Vector3(5, 0.5f, 5));  // only upwards
    EXPECT_EQ(side, 0);
}

TEST_F(NavSlideTest, APointOffTheGroundWalksBackFreely) {
    grid.Block(NavShape::Rect(4, 4, 6, 6));
    // Both ends lie inside the block, yet the step is taken whole.
    EXPECT_EQ(Move({5, 0, 5}, {0.2f, 0, 0}), Vector3(5.2f, 0, 5));
}

TEST_F(NavSlideTest, HeadOnASmallObstacleSlipsByItsNearerSideAWallStops) {
    grid.Block(NavShape::Rect(6, 4.5f, 7, 6.5f));  // reaches 1.5 above the line walked, 0.5 below
    Vector3 at{5.9f, 0, 5};
    int side = 0;
    for (int i = 0; i < 60; ++i) at = NavSlide::Move(grid, at, {0.05f, 0, 0}, side);
    EXPECT_LT(at.z, 4.5f) << "round its near (lower) end";
    EXPECT_GT(at.x, 6.0f);

    NavGrid walled({0, 0}, 0.5f, 40, 40);
    walled.Block(NavShape::Rect(6, 0, 7, 20));
    // Cleared so the way chosen round the first block does not carry over to this grid.
    side = 0;
    at = Vector3{5.9f, 0, 5};
    for (int i = 0; i < 60; ++i) at = NavSlide::Move(walled, at, {0.05f, 0, 0}, side);
    EXPECT_NEAR(at.z, 5, 0.01f) << "no way round a long wall";
    EXPECT_LT(at.x, 6.0f);
}

}  // namespace
}  // namespace zorvic::platform
