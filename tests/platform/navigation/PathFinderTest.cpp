#include "platform/base/DataError.h"
#include "platform/navigation/PathFinder.h"

#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

namespace zorvic::platform {
namespace {

float Length(const std::vector<Vector3>& corners) {
    float total = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) total += glm::distance(corners[i - 1], corners[i]);
    return total;
}

// Every leg of a path must cross walkable cells only.
void ExpectWalkable(const NavGrid& grid, const std::vector<Vector3>& corners) {
    for (std::size_t i = 1; i < corners.size(); ++i) {
        EXPECT_TRUE(PathFinder::LineOfSight(grid, corners[i - 1], corners[i])) << "leg " << i;
    }
}

class PathFinderTest : public ::testing::Test {
protected:
    // 20 x 20 cells of 1 unit from (0, 0).
    NavGrid grid{{0, 0}, 1, 20, 20};
    PathFinder finder;
    std::vector<Vector3> corners;
};

TEST_F(PathFinderTest, OpenGroundGivesAStraightLine) {
    EXPECT_EQ(finder.FindPath(grid, {1.2f, 0, 1.7f}, {18.5f, 0, 12.25f}, corners), NavPathStatus::Complete);
    ASSERT_EQ(corners.size(), 2u);
    EXPECT_EQ(corners.front(), (Vector3{1.2f, 0, 1.7f}));
    EXPECT_EQ(corners.back(), (Vector3{18.5f, 0, 12.25f}));
}

TEST_F(PathFinderTest, GoesAroundAWallThroughItsGap) {
    grid.Block(NavShape::Rect(10, 0, 11, 17));  // a wall along z with a gap at the far end
    ASSERT_EQ(finder.FindPath(grid, {2.5f, 0, 2.5f}, {17.5f, 0, 2.5f}, corners), NavPathStatus::Complete);
    ExpectWalkable(grid, corners);
    EXPECT_GE(corners.size(), 4u);
    bool throughGap = false;
    for (const Vector3& c : corners) throughGap = throughGap || c.z >= 17;
    EXPECT_TRUE(throughGap);
    // Close to the shortest way round (two legs of about 15 units each).
    EXPECT_LT(Length(corners), 2 * std::hypot(8.0f, 15.0f) + 2);
}

TEST_F(PathFinderTest, ToggledObstacleOpensAndClosesTheWay) {
    // A river across the map with a bridge whose blocker stands while it is unbuilt.
    NavGrid open{{0, 0}, 1, 20, 20};
    open.Block(NavShape::Rect(0, 9, 8, 11));
    open.Block(NavShape::Rect(10, 9, 20, 11));
    const auto blocker = open.AddObstacle(NavShape::Rect(8, 9, 10, 11), true);

    const Vector3 from{5, 0, 3}, to{5, 0, 17};
    const auto version = open.Version();
    EXPECT_EQ(finder.FindPath(open, from, to, corners), NavPathStatus::Partial);
    EXPECT_LT(corners.back().z, 9);  // waits on the near bank
    open.SetObstacleEnabled(blocker, false);
    EXPECT_GT(open.Version(), version);
    ASSERT_EQ(finder.FindPath(open, from, to, corners), NavPathStatus::Complete);
    ExpectWalkable(open, corners);
    EXPECT_EQ(corners.back(), to);
    open.SetObstacleEnabled(blocker, true);
    EXPECT_EQ(finder.FindPath(open, from, to, corners), NavPathStatus::Partial);
    open.RemoveObstacle(blocker);
    EXPECT_EQ(finder.FindPath(open, from, to, corners), NavPathStatus::Complete);
}

TEST_F(PathFinderTest, NeverCutsABlockedCorner) {
    // Two cells touching only at a corner: the diagonal between them is closed.
    NavGrid small{{0, 0}, 1, 3, 3};
    small.Block(NavShape::Rect(1, 0, 2, 1));
    small.Block(NavShape::Rect(0, 1, 1, 2));
    EXPECT_FALSE(PathFinder::LineOfSight(small, {0.5f, 0, 0.5f}, {1.5f, 0, 1.5f}));
    EXPECT_EQ(finder.FindPath(small, {0.5f, 0, 0.5f}, {2.5f, 0, 2.5f}, corners), NavPathStatus::Partial);
    EXPECT_EQ(corners.back(), (Vector3{0.5f, 0, 0.5f}));  // boxed in: stays put
}

TEST_F(PathFinderTest, UnreachableGoalEndsAtTheNearestReachableCell) {
    grid.Block(NavShape::Rect(12, 12, 18, 13));  // a closed box around (15, 15)
    grid.Block(NavShape::Rect(12, 17, 18, 18));
    grid.Block(NavShape::Rect(12, 13, 13, 17));
    grid.Block(NavShape::Rect(17, 13, 18, 17));
    EXPECT_EQ(finder.FindPath(grid, {2.5f, 0, 15.5f}, {15.5f, 0, 15.5f}, corners), NavPathStatus::Partial);
    ExpectWalkable(grid, corners);
    // Above the box is nearer the goal than beside it.
    EXPECT_EQ(corners.back(), (Vector3{15.5f, 0, 18.5f}));
}

TEST_F(PathFinderTest, BlockedOrOutsideEndsAreMovedToWalkableGround) {
    grid.Block(NavShape::Circle(5, 5, 1.2f));
    EXPECT_FALSE(grid.IsWalkable(Vector3{5, 0, 5}));
    EXPECT_EQ(finder.FindPath(grid, {5, 0, 5}, {15.5f, 0, 5.5f}, corners), NavPathStatus::Complete);
    EXPECT_TRUE(grid.IsWalkable(corners.front()));
    // A goal inside an obstacle: the path ends beside it.
    EXPECT_EQ(finder.FindPath(grid, {15.5f, 0, 5.5f}, {5, 0, 5}, corners), NavPathStatus::Partial);
    EXPECT_TRUE(grid.IsWalkable(corners.back()));
    EXPECT_LT(glm::distance(corners.back(), Vector3{5, 0, 5}), 2.5f);
    // Far outside the grid with nothing walkable near: no path at all.
    EXPECT_EQ(finder.FindPath(grid, {-50, 0, -50}, {5, 0, 5}, corners), NavPathStatus::Invalid);
    EXPECT_TRUE(corners.empty());
}

TEST_F(PathFinderTest, TurnedBoxBlocksTheCellsItCovers) {
    grid.Block(NavShape::Box({10, 10}, {4, 0.3f}, 45));  // a thin diagonal wall
    EXPECT_FALSE(grid.IsWalkable(Vector3{10.5f, 0, 10.5f}));
    EXPECT_FALSE(grid.IsWalkable(Vector3{12.5f, 0, 8.5f}));  // +X turned 45 degrees points to -Z
    EXPECT_TRUE(grid.IsWalkable(Vector3{12.5f, 0, 12.5f}));
    EXPECT_FALSE(PathFinder::LineOfSight(grid, {8.5f, 0, 8.5f}, {12.5f, 0, 12.5f}));
}

// Points from a runaway calculation (or a rect drawn "to infinity") lie far
// off any grid; they must stay off it on their own side, not wrap around.
TEST_F(PathFinderTest, FarOffPointsStayOnTheirSideOfTheGrid) {
    constexpr float far = 1e20f;
    EXPECT_GT(grid.CellAt({far, 0, -far}).x, grid.Width());
    EXPECT_LT(grid.CellAt({far, 0, -far}).z, 0);
    EXPECT_FALSE(grid.IsWalkable(Vector3{far, 0, 5}));
    EXPECT_FALSE(grid.IsWalkable(Vector3{std::nanf(""), 0, 5}));
    EXPECT_FALSE(PathFinder::LineOfSight(grid, {2.5f, 0, 10.5f}, {far, 0, 10.5f}));
    EXPECT_FALSE(PathFinder::LineOfSight(grid, {2.5f, 0, 10.5f}, {-far, 0, -far}));

    // A goal far along +x: head for the grid's +x edge.
    EXPECT_EQ(finder.FindPath(grid, {2.5f, 0, 10.5f}, {far, 0, 10.5f}, corners), NavPathStatus::Partial);
    EXPECT_EQ(corners.back(), (Vector3{19.5f, 0, 10.5f}));
    EXPECT_EQ(finder.FindPath(grid, {far, 0, 10.5f}, {2.5f, 0, 10.5f}, corners), NavPathStatus::Invalid);
    EXPECT_EQ(finder.FindPath(grid, {std::nanf(""), 0, 0}, {2.5f, 0, 10.5f}, corners),
              NavPathStatus::Invalid);

    NavGrid walled{{0, 0}, 1, 20, 20};
    walled.Block(NavShape::Rect(-1e30f, -1e30f, 1e30f, 1e30f));
    for (int z = 0; z < walled.Height(); ++z) {
        for (int x = 0; x < walled.Width(); ++x) ASSERT_FALSE(walled.IsWalkable(x, z)) << x << "," << z;
    }
}

struct JsonCase {
    const char* json;
    const char* error;  // empty: valid
};

class NavGridJson : public ::testing::TestWithParam<JsonCase> {};
TEST_P(NavGridJson, ReadsTheAuthoredFormOrNamesTheFileAndTheBadField) {
    const auto json = nlohmann::json::parse(GetParam().json);
    if (std::string(GetParam().error).empty()) {
        const NavGrid grid = NavGrid::FromJson(json, "navigation/world.json");
        EXPECT_FALSE(grid.IsWalkable(Vector3{2.5f, 0, 2.5f}));
        EXPECT_TRUE(grid.IsWalkable(Vector3{0.5f, 0, 0.5f}));
        return;
    }
    try {
        NavGrid::FromJson(json, "navigation/world.json");
        ADD_FAILURE() << "read";
    } catch (const DataError& e) {
        EXPECT_EQ(std::string(e.what()).rfind(std::string("navigation/world.json") + GetParam().error, 0), 0u)
            << e.what();
    }
}
INSTANTIATE_TEST_SUITE_P(
    Files, NavGridJson,
    ::testing::Values(
        JsonCase{R"({"origin":[0,0],"cellSize":1,"width":8,"height":8,"blocked":[{"rect":[2,2,3,3]},
                    {"circle":[6,6,1]},{"box":[1,6,1,0.5,30]}]})",
                 ""},
        JsonCase{R"([1,2])", ": expected an object"}, JsonCase{R"({"cellSize":1,"width":8,"height":8})", ": /origin: "},
        JsonCase{R"({"origin":[0],"cellSize":1,"width":8,"height":8})", ": /origin: "},
        JsonCase{R"({"origin":[0,0],"cellSize":0,"width":8,"height":8})", ": /cellSize: "},
        JsonCase{R"({"origin":[0,0],"cellSize":1,"width":8.5,"height":8})", ": /width: "},
        JsonCase{R"({"origin":[0,0],"cellSize":1,"width":8,"height":-1})", ": /height: "},
        JsonCase{R"({"origin":[0,0],"cellSize":1,"width":8,"height":8,"blocked":{}})", ": /blocked: "},
        JsonCase{
            R"({"origin":[0,0],"cellSize":1,"width":8,"height":8,"blocked":[{"rect":[2,2,3,3]},{"tri":[]}]})",
            ": /blocked/1: "},
        JsonCase{R"({"origin":[0,0],"cellSize":1,"width":8,"height":8,"blocked":[{"circle":[1,"a",2]}]})",
                 ": /blocked/0/circle/1: "},
        // Sizes that would make a grid of no use, or a cell index overflow.
        JsonCase{R"({"origin":[0,0],"cellSize":1e-30,"width":8,"height":8})", ": /cellSize: "},
        JsonCase{R"({"origin":[1e300,0],"cellSize":1,"width":8,"height":8})", ": /origin/0: "},
        JsonCase{R"({"origin":[0,0],"cellSize":1,"width":8,"height":8,"blocked":[{"rect":[0,0,1,1],"circle":[0,0,1]}]})",
                 ": /blocked/0/circle: unknown field"}));

}  // namespace
}  // namespace zorvic::platform
