// The hero steered into trees, stones and walls slides along them and gets
// past, from every side, around corners and between two obstacles; where it
// cannot go on it stands instead of running on the spot.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "HeroTestSupport.h"
#include "hero/PlayerProvider.h"
#include "hero/PlayerSystem.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/services/IJoystick.h"

namespace zorvic::hero {
namespace {

using platform::NavShape;
using platform::Vector3;

class Stick : public platform::IJoystick {
public:
    float Horizontal() const override { return x; }
    float Vertical() const override { return y; }
    float x = 0;
    float y = 0;
};

class HeroSlidingTest : public testing::HeroTest {
protected:
    HeroSlidingTest() {
        platform::Service<platform::IJoystick>::Set(&stick);
        platform::Service<platform::NavigationWorld>::Set(&navigation);
        std::string error;
        controller = platform::AnimatorController::FromJson(
            nlohmann::json::parse(R"({"parameters": [{"name": "AnimationState", "type": "int"}],
                                      "states": [{"name": "Idle"}], "defaultState": "Idle"})"),
            error);
        EXPECT_TRUE(controller) << error;
    }
    ~HeroSlidingTest() override { platform::Service<platform::NavigationWorld>::Unset(&navigation); }

    Player& Hero(Vector3 at) {
        Player& player = MakeHero(at, [&](Player& p) {
            p.GetSceneObject().AddBehaviour<platform::NavMeshAgent>();
            p.GetSceneObject().AddBehaviour<platform::Animator>(controller);
            auto& provider = p.GetSceneObject().AddBehaviour<PlayerProvider>();
            provider.value.targetLockRadius = 6;
            provider.value.attackRadius = 2;
        });
        systems.AddUpdate(std::make_unique<PlayerSystem>());
        return player;
    }

    // Holds the stick in a direction (x right, y up the screen = +z) and plays.
    void Push(Vector3 direction, float seconds) {
        stick.x = direction.x;
        stick.y = direction.z;
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            Frames(1);
            navigation.Step(platform::Time::kFixedStep);
            const Vector3 at = hero->GetTransform().Position();
            ASSERT_TRUE(navigation.Grid().IsWalkable(at)) << "inside an obstacle at " << at.x << ", " << at.z;
        }
    }

    int AnimationState() const { return hero->animator->GetInteger("AnimationState"); }

    Stick stick;
    platform::NavigationWorld navigation{platform::NavGrid({-16, -16}, 0.5f, 64, 64)};
    std::shared_ptr<const platform::AnimatorController> controller;
    Player* hero = nullptr;
};

struct ApproachCase {
    const char* name;
    float radius;     // of the round obstacle at the origin
    float degrees;    // the direction walked, from +x towards +z
    float offset;     // sideways from the line through the obstacle's centre
};

class RoundObstacleTest : public HeroSlidingTest, public ::testing::WithParamInterface<ApproachCase> {};

// Walking straight at a tree or stone from 3 units away: in 3 s the hero is
// past it (beyond its far side along the walk) and never inside it.
TEST_P(RoundObstacleTest, TheHeroSlidesRoundAndGetsPast) {
    const ApproachCase& c = GetParam();
    navigation.Grid().Block(NavShape::Circle(0, 0, c.radius));
    const float angle = c.degrees * std::numbers::pi_v<float> / 180;
    const Vector3 direction(std::cos(angle), 0, std::sin(angle));
    const Vector3 side(-direction.z, 0, direction.x);
    hero = &Hero(-direction * 3.0f + side * c.offset);
    Push(direction, 3);
    const Vector3 at = hero->GetTransform().Position();
    EXPECT_GT(glm::dot(at, direction), c.radius + 0.5f) << "stuck at " << at.x << ", " << at.z;
    EXPECT_EQ(AnimationState(), 1) << "running";
}

INSTANTIATE_TEST_SUITE_P(
    Angles, RoundObstacleTest,
    ::testing::Values(ApproachCase{"stone_head_on_from_the_left", 0.45f, 0, 0},
                      ApproachCase{"stone_head_on_from_below", 0.45f, 90, 0},
                      ApproachCase{"stone_head_on_from_the_right", 0.45f, 180, 0},
                      ApproachCase{"stone_head_on_from_above", 0.45f, 270, 0},
                      ApproachCase{"big_stone_off_centre", 0.9f, 0, 0.3f},
                      ApproachCase{"big_stone_off_the_other_way", 0.9f, 0, -0.45f},
                      ApproachCase{"tree_at_thirty_degrees", 0.675f, 30, 0.1f},
                      ApproachCase{"tree_diagonally", 0.675f, 45, 0},
                      ApproachCase{"tree_at_a_hundred_and_twenty", 0.675f, 120, -0.2f},
                      ApproachCase{"tree_from_below_left", 0.6f, 225, 0.25f},
                      ApproachCase{"small_tree_grazed", 0.293f, 300, 0.35f}),
    [](const auto& info) { return std::string(info.param.name); });

// The first steps of the game: holding right from the start walks past the
// stone at (2.4, 0.6) instead of running on the spot at x = 1.49.
TEST_F(HeroSlidingTest, HoldingRightFromTheStartWalksPastTheFirstStone) {
    navigation.Grid().Block(NavShape::Circle(2.4f, 0.6f, 0.45f));
    hero = &Hero(Vector3(0));
    Push(Vector3(1, 0, 0), 2);
    EXPECT_GT(hero->GetTransform().Position().x, 4.0f);
}

TEST_F(HeroSlidingTest, AlongAWallAndRoundItsCorner) {
    navigation.Grid().Block(NavShape::Rect(-4, 0, 4, 1));  // a wall 8 long across the way up
    hero = &Hero(Vector3(-1, 0, -2));
    // Up and to the right: it slides along the wall's face, round its end, and on up.
    Push(glm::normalize(Vector3(1, 0, 1)), 6);
    const Vector3 at = hero->GetTransform().Position();
    EXPECT_GT(at.x, 4.0f);
    EXPECT_GT(at.z, 1.0f) << "past the wall's end and above it";
}

TEST_F(HeroSlidingTest, StraightIntoAWallItStandsAndStopsRunning) {
    navigation.Grid().Block(NavShape::Rect(-8, 1, 8, 2));
    hero = &Hero(Vector3(0, 0, -1));
    Push(Vector3(0, 0, 1), 2);
    const Vector3 at = hero->GetTransform().Position();
    EXPECT_NEAR(at.x, 0, 0.25f) << "a long wall gives no side to slip round";
    EXPECT_LT(at.z, 1);
    EXPECT_EQ(AnimationState(), 0) << "standing, not running on the spot";
    // Turned along the wall, it runs again.
    Push(Vector3(1, 0, 0), 0.5f);
    EXPECT_GT(hero->GetTransform().Position().x, 1);
    EXPECT_EQ(AnimationState(), 1);
}

class GapTest : public HeroSlidingTest, public ::testing::WithParamInterface<float> {};

// Two stones with a gap of about a unit between them, across the way: the
// hero walking at the gap, or at either stone beside it, ends up through.
TEST_P(GapTest, ThroughTheGapBetweenTwoStones) {
    navigation.Grid().Block(NavShape::Circle(0, 1.1f, 0.6f));
    navigation.Grid().Block(NavShape::Circle(0, -1.1f, 0.6f));
    hero = &Hero(Vector3(-3, 0, GetParam()));
    Push(Vector3(1, 0, 0), 3);
    EXPECT_GT(hero->GetTransform().Position().x, 1.5f);
}

INSTANTIATE_TEST_SUITE_P(Starts, GapTest, ::testing::Values(0.0f, 0.35f, -0.6f, 1.1f, -1.4f));

TEST_F(HeroSlidingTest, IntoTheInnerCornerOfTwoWallsItStandsStill) {
    navigation.Grid().Block(NavShape::Rect(-8, 1, 8, 2));  // a wall above
    navigation.Grid().Block(NavShape::Rect(1, -8, 2, 2));  // and one to the right
    hero = &Hero(Vector3(-1, 0, -1));
    Push(glm::normalize(Vector3(1, 0, 1)), 2);
    const Vector3 at = hero->GetTransform().Position();
    EXPECT_GT(at.x, 0.5f) << "slid into the corner";
    EXPECT_GT(at.z, 0.5f);
    EXPECT_EQ(AnimationState(), 0);
    Push(Vector3(-1, 0, 0), 0.5f);
    EXPECT_EQ(AnimationState(), 1) << "out along the wall";
}

}  // namespace
}  // namespace zorvic::hero
