#include "platform/navigation/NavGrid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zorvic::platform {
namespace {

bool Bit(const std::uint64_t* line, int i) {
    return (line[i / 64] >> (i % 64)) & 1;
}

// The bit rows and columns must follow every change of walkability, across
// word boundaries, with nothing set past the end of a line.
TEST(NavGridTest, CellCoordinateIsTheFloorUpToFarOff) {
    const float cases[] = {0.0f,   -0.0f,     0.25f,       0.999999f,   1.0f,       1.5f,     -0.25f,
                           -1.0f,  -1.0001f,  -2.5f,       123456.7f,   -123456.7f, 8388607.5f, -8388607.5f,
                           16777215.0f, -16777215.0f, 16777216.0f, 1e-30f, -1e-30f};
    for (const float cells : cases) {
        SCOPED_TRACE(cells);
        EXPECT_EQ(NavGrid::CellCoordinate(cells), static_cast<int>(std::floor(cells)));
    }
    constexpr int kFar = 1 << 24;
    EXPECT_EQ(NavGrid::CellCoordinate(1e30f), kFar + 1);
    EXPECT_EQ(NavGrid::CellCoordinate(-1e30f), -kFar - 1);
    EXPECT_EQ(NavGrid::CellCoordinate(std::numeric_limits<float>::quiet_NaN()), -kFar - 1);
    EXPECT_EQ(NavGrid::CellCoordinate(std::numeric_limits<float>::infinity()), kFar + 1);
}

TEST(NavGridTest, WalkableBitsFollowBlocksAndObstacles) {
    NavGrid grid({0, 0}, 1, 70, 130);
    grid.Block(NavShape::Rect(60, 10, 66, 70));
    grid.Block(NavShape::Circle(3, 127, 4));
    const auto gate = grid.AddObstacle(NavShape::Rect(62, 60, 70, 66));
    const auto check = [&grid](const char* when) {
        for (int z = 0; z < grid.Height(); ++z) {
            for (int x = 0; x < grid.Width(); ++x) {
                ASSERT_EQ(Bit(grid.WalkableRowBits(z), x), grid.IsWalkable(x, z))
                    << when << " " << x << "," << z;
                ASSERT_EQ(Bit(grid.WalkableColumnBits(x), z), grid.IsWalkable(x, z))
                    << when << " " << x << "," << z;
            }
            for (int x = grid.Width(); x < grid.RowWords() * 64; ++x)
                ASSERT_FALSE(Bit(grid.WalkableRowBits(z), x));
        }
        for (int x = 0; x < grid.Width(); ++x) {
            for (int z = grid.Height(); z < grid.ColumnWords() * 64; ++z) {
                ASSERT_FALSE(Bit(grid.WalkableColumnBits(x), z));
            }
        }
    };
    check("blocked");
    grid.SetObstacleEnabled(gate, false);
    check("gate open");
    grid.SetObstacleEnabled(gate, true);
    check("gate shut");
    grid.RemoveObstacle(gate);
    check("gate removed");
}

TEST(NavGridTest, ConnectedFollowsObstaclesAsTheyChange) {
    // A river across the map with a bridge whose blocker can be switched.
    NavGrid grid({0, 0}, 1, 100, 20);
    grid.Block(NavShape::Rect(0, 9, 48, 11));
    grid.Block(NavShape::Rect(52, 9, 100, 11));
    const auto blocker = grid.AddObstacle(NavShape::Rect(48, 9, 52, 11));
    const int near = grid.Index(5, 2), alsoNear = grid.Index(95, 5), far = grid.Index(90, 18);
    EXPECT_TRUE(grid.Connected(near, alsoNear));
    EXPECT_FALSE(grid.Connected(near, far));
    EXPECT_FALSE(grid.Connected(near, grid.Index(5, 9)));  // a blocked cell joins nothing
    grid.SetObstacleEnabled(blocker, false);
    EXPECT_TRUE(grid.Connected(near, far));
    grid.SetObstacleEnabled(blocker, true);
    EXPECT_FALSE(grid.Connected(far, near));
    grid.RemoveObstacle(blocker);
    EXPECT_TRUE(grid.Connected(far, near));
    // Cells touching only at a corner are not joined.
    NavGrid corner({0, 0}, 1, 2, 2);
    corner.Block(NavShape::Rect(1, 0, 2, 1));
    corner.Block(NavShape::Rect(0, 1, 1, 2));
    EXPECT_FALSE(corner.Connected(corner.Index(0, 0), corner.Index(1, 1)));
}

TEST(NavGridTest, NearestConnectedStaysOnTheStartsSideAndBreaksTiesTowardIt) {
    NavGrid grid({0, 0}, 1, 100, 20);
    grid.Block(NavShape::Rect(49, 9, 52, 12));  // a rock round the aim
    const NavCell inRock{50, 10};
    // Four cells two steps from the aim tie; the one nearer the start wins.
    EXPECT_EQ(grid.NearestConnected(grid.Index(5, 2), inRock), grid.Index(48, 10));
    EXPECT_EQ(grid.NearestConnected(grid.Index(95, 18), inRock), grid.Index(52, 10));
    EXPECT_EQ(grid.NearestConnected(grid.Index(50, 10), inRock), -1);  // a blocked start
    // Across a river the far bank does not count, however near.
    grid.Block(NavShape::Rect(0, 14, 100, 15));
    EXPECT_EQ(grid.NearestConnected(grid.Index(5, 2), {50, 15}), grid.Index(50, 13));
    EXPECT_EQ(grid.NearestConnected(grid.Index(5, 2), {99, 19}), grid.Index(99, 13));
    EXPECT_EQ(grid.NearestConnected(grid.Index(5, 19), {0, 0}), grid.Index(0, 15));
}

// The last answer is kept: asked again it is the same, and a change of the
// ground (a river switched off and on again) is followed.
TEST(NavGridTest, NearestConnectedAskedAgainFollowsTheGround) {
    NavGrid grid({0, 0}, 1, 40, 20);
    const NavGrid::ObstacleId river = grid.AddObstacle(NavShape::Rect(0, 9, 40, 11));
    const int start = grid.Index(20, 2);
    const NavCell farBank{20, 18};
    for (int i = 0; i < 2; ++i) EXPECT_EQ(grid.NearestConnected(start, farBank), grid.Index(20, 8));
    grid.SetObstacleEnabled(river, false);
    EXPECT_EQ(grid.NearestConnected(start, farBank), grid.Index(20, 18));
    grid.SetObstacleEnabled(river, true);
    EXPECT_EQ(grid.NearestConnected(start, farBank), grid.Index(20, 8));
    EXPECT_EQ(grid.NearestConnected(grid.Index(20, 19), {20, 2}), grid.Index(20, 11)) << "from elsewhere";
    EXPECT_EQ(grid.NearestConnected(start, {3, 17}), grid.Index(3, 8)) << "towards elsewhere";
}

}  // namespace
}  // namespace zorvic::platform
