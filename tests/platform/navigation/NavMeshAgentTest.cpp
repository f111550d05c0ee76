#include "platform/navigation/NavMeshAgent.h"

#include <gtest/gtest.h>

#include "platform/base/Service.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/scene/Scene.h"

namespace zorvic::platform {
namespace {

constexpr float kStep = 1.0f / 60;

float FlatDistance(const Vector3& a, const Vector3& b) {
    return glm::length(Vector3{b.x - a.x, 0, b.z - a.z});
}

class NavMeshAgentTest : public ::testing::Test {
protected:
    NavMeshAgentTest() {
        ServiceRegistry::ResetAll();
        Service<NavigationWorld>::Set(&world);
    }
    ~NavMeshAgentTest() override { ServiceRegistry::ResetAll(); }

    NavMeshAgent& MakeAgent(Vector3 at) {
        SceneObject& object = scene.CreateObject("walker");
        object.transform.SetPosition(at);
        return object.AddBehaviour<NavMeshAgent>();
    }
    // Steps until the agent has arrived in the game's sense, or the time runs out.
    float WalkUntilArrived(NavMeshAgent& agent, float maxSeconds, float* topSpeed = nullptr) {
        float t = 0;
        for (; t < maxSeconds; t += kStep) {
            world.Step(kStep);
            if (topSpeed) *topSpeed = std::max(*topSpeed, glm::length(agent.Velocity()));
            if (!agent.PathPending() && agent.RemainingDistance() <= agent.stoppingDistance &&
                glm::length(agent.Velocity()) < 0.05f) {
                break;
            }
        }
        return t;
    }

    NavigationWorld world{NavGrid({0, 0}, 0.5f, 64, 64)};  // 32 x 32 units
    Scene scene{"world"};
};

TEST_F(NavMeshAgentTest, WalksAroundAWallAndStopsWithinStoppingDistance) {
    world.Grid().Block(NavShape::Rect(10, 0, 11, 25));
    NavMeshAgent& agent = MakeAgent({4, 0, 4});
    agent.stoppingDistance = 1.5f;
    const Vector3 goal{20, 0, 4};
    ASSERT_TRUE(agent.SetDestination(goal));
    EXPECT_TRUE(agent.PathPending());
    EXPECT_EQ(agent.RemainingDistance(), 0);  // nothing known yet
    world.Step(kStep);
    EXPECT_FALSE(agent.PathPending());
    EXPECT_TRUE(agent.HasPath());
    EXPECT_EQ(agent.PathStatus(), NavPathStatus::Complete);
    EXPECT_GT(agent.RemainingDistance(), 40);  // round the end of the wall

    float topSpeed = 0;
    const float took = WalkUntilArrived(agent, 30, &topSpeed);
    const Vector3 at = agent.GetTransform().Position();
    EXPECT_LT(took, 30);
    EXPECT_LE(FlatDistance(at, goal), agent.stoppingDistance + 0.05f);
    EXPECT_GT(FlatDistance(at, goal), 1.0f);  // stopped short, as asked
    EXPECT_LE(topSpeed, agent.speed + 1e-3f);
    EXPECT_GT(topSpeed, agent.speed * 0.95f);
    EXPECT_TRUE(world.Grid().IsWalkable(at));
}

TEST_F(NavMeshAgentTest, WithoutStoppingDistanceItLandsOnTheEndAndDropsThePath) {
    NavMeshAgent& agent = MakeAgent({4, 1, 4});
    agent.SetDestination({8, 0, 7});
    WalkUntilArrived(agent, 10);
    EXPECT_FALSE(agent.HasPath());
    EXPECT_EQ(agent.RemainingDistance(), 0);
    const Vector3 at = agent.GetTransform().Position();
    EXPECT_NEAR(at.x, 8, 1e-3f);
    EXPECT_NEAR(at.z, 7, 1e-3f);
    EXPECT_FLOAT_EQ(at.y, 1);  // height is the object's own
    // It turned to face where it went (+x and +z: between 0 and 90 degrees of yaw).
    const float yaw = agent.GetTransform().EulerAngles().y;
    EXPECT_GT(yaw, 20);
    EXPECT_LT(yaw, 70);
}

TEST_F(NavMeshAgentTest, BridgeBlockerFollowsItsObjectAndAgentsReplan) {
    world.Grid().Block(NavShape::Rect(0, 15, 14, 17));
    world.Grid().Block(NavShape::Rect(18, 15, 32, 17));
    SceneObject& blocker = scene.CreateObject("BridgeObstacle");
    world.AddObstacle(NavShape::Rect(14, 15, 18, 17), blocker);

    NavMeshAgent& agent = MakeAgent({16, 0, 5});
    const Vector3 goal{16, 0, 28};
    agent.SetDestination(goal);
    WalkUntilArrived(agent, 20);
    EXPECT_EQ(agent.PathStatus(), NavPathStatus::Partial);
    EXPECT_LT(agent.GetTransform().Position().z, 15);  // waits at the near bank

    blocker.SetActive(false);  // the bridge is built
    agent.SetDestination(goal);
    WalkUntilArrived(agent, 20);
    EXPECT_EQ(agent.PathStatus(), NavPathStatus::Complete);
    EXPECT_LT(FlatDistance(agent.GetTransform().Position(), goal), 0.01f);

    // Rebuilding the blocker under a planned path makes the agent plan again.
    blocker.SetActive(true);
    agent.SetDestination({16, 0, 5});
    world.Step(kStep);
    EXPECT_EQ(agent.PathStatus(), NavPathStatus::Partial);
    blocker.Destroy();
    scene.FlushDestroyed();
    world.Step(kStep);
    EXPECT_EQ(agent.PathStatus(), NavPathStatus::Complete);
}

TEST_F(NavMeshAgentTest, SetVelocityMovesForOneStepThenDecaysAtTheAcceleration) {
    NavMeshAgent& agent = MakeAgent({10, 0, 10});
    agent.acceleration = 10;
    agent.SetVelocity({5, 0, 0});
    world.Step(0.1f);
    EXPECT_NEAR(agent.GetTransform().Position().x, 10.5f, 1e-4f);
    EXPECT_FLOAT_EQ(agent.Velocity().x, 5);
    world.Step(0.1f);  // slowing down: 5 - 10 * 0.1
    EXPECT_FLOAT_EQ(agent.Velocity().x, 4);
    for (int i = 0; i < 10; ++i) world.Step(0.1f);
    EXPECT_EQ(agent.Velocity(), Vector3{0});  // still after 5 / acceleration seconds
    EXPECT_NEAR(agent.GetTransform().Position().x, 10.5f + 0.4f + 0.3f + 0.2f + 0.1f, 1e-3f);
}

TEST_F(NavMeshAgentTest, SteeringByVelocityNeverEntersBlockedCells) {
    world.Grid().Block(NavShape::Rect(12, 0, 13, 32));
    NavMeshAgent& agent = MakeAgent({11, 0, 10});
    for (int i = 0; i < 120; ++i) {
        agent.SetVelocity(glm::normalize(Vector3{1, 0, 1}) * agent.speed);  // a joystick held into the wall
        world.Step(kStep);
        ASSERT_TRUE(world.Grid().IsWalkable(agent.GetTransform().Position()));
    }
    const Vector3 at = agent.GetTransform().Position();
    EXPECT_LT(at.x, 12);
    EXPECT_GT(at.z, 14);  // slid along it
}

TEST_F(NavMeshAgentTest, WarpResetsThePathAndSnapsToWalkableGround) {
    world.Grid().Block(NavShape::Circle(20, 20, 1));
    NavMeshAgent& agent = MakeAgent({4, 0, 4});
    agent.SetDestination({30, 0, 30});
    world.Step(kStep);
    ASSERT_TRUE(agent.HasPath());
    EXPECT_TRUE(agent.Warp({20, 0, 20}));
    EXPECT_FALSE(agent.HasPath());
    EXPECT_FALSE(agent.PathPending());
    EXPECT_TRUE(world.Grid().IsWalkable(agent.GetTransform().Position()));
    EXPECT_LT(FlatDistance(agent.GetTransform().Position(), {20, 0, 20}), 1.6f);
    EXPECT_FALSE(agent.Warp({-100, 0, -100}));  // nowhere near walkable ground
}

TEST_F(NavMeshAgentTest, DisabledAgentIgnoresOrdersAndPicksUpWhereTheObjectWasMoved) {
    NavMeshAgent& agent = MakeAgent({4, 0, 4});
    agent.SetDestination({20, 0, 4});
    world.Step(kStep);
    agent.SetEnabled(false);
    EXPECT_FALSE(agent.HasPath());
    EXPECT_FALSE(agent.SetDestination({20, 0, 4}));
    EXPECT_FALSE(agent.Warp({5, 0, 5}));
    agent.GetTransform().SetPosition({10, 0, 10});  // restoring a saved position
    world.Step(kStep);
    EXPECT_EQ(agent.GetTransform().Position(), (Vector3{10, 0, 10}));
    agent.SetEnabled(true);
    agent.SetDestination({10, 0, 12});
    WalkUntilArrived(agent, 5);
    EXPECT_LT(FlatDistance(agent.GetTransform().Position(), {10, 0, 12}), 0.01f);
}

TEST_F(NavMeshAgentTest, StoppedAgentKeepsItsPathAndDestroyedAgentsLeave) {
    NavMeshAgent& agent = MakeAgent({4, 0, 4});
    agent.SetDestination({20, 0, 4});
    for (int i = 0; i < 30; ++i) world.Step(kStep);
    agent.isStopped = true;
    for (int i = 0; i < 120; ++i) world.Step(kStep);
    EXPECT_TRUE(agent.HasPath());
    EXPECT_EQ(agent.Velocity(), Vector3{0});
    EXPECT_EQ(world.AgentCount(), 1u);
    agent.GetSceneObject().Destroy();
    scene.FlushDestroyed();
    EXPECT_EQ(world.AgentCount(), 0u);
    world.Step(kStep);
}

// An agent that stood idle for long skips its steps until something changes;
// it must then walk exactly as one that never stood: after an order, a push
// by velocity, its parent carrying it, or the ground changing under it.
TEST_F(NavMeshAgentTest, AnAgentLongIdleWalksAsAFreshOne) {
    SceneObject& carrier = scene.CreateObject("carrier");
    carrier.transform.SetPosition({1, 0, 2});
    carrier.transform.SetEulerAngles({0, 30, 0});
    NavMeshAgent& idle = MakeAgent({6, 0, 6});
    idle.GetTransform().SetParent(&carrier.transform);
    for (int i = 0; i < 120; ++i) world.Step(kStep);
    const Vector3 stood = idle.GetTransform().Position();

    carrier.transform.SetPosition({2, 0, 3});  // carried one unit along both axes
    world.Step(kStep);
    EXPECT_NEAR(idle.GetTransform().Position().x, stood.x + 1, 1e-4f);
    world.Grid().Block(NavShape::Rect(14, 0, 15, 20));
    for (int i = 0; i < 30; ++i) world.Step(kStep);

    SceneObject& twin = scene.CreateObject("twin carrier");
    twin.transform.SetPosition({2, 0, 3});
    twin.transform.SetEulerAngles({0, 30, 0});
    NavMeshAgent& fresh = MakeAgent({0, 0, 0});
    fresh.GetTransform().SetParent(&twin.transform, false);
    fresh.GetTransform().SetLocalPosition(idle.GetTransform().LocalPosition());
    fresh.GetTransform().SetLocalRotation(idle.GetTransform().LocalRotation());
    ASSERT_EQ(fresh.GetTransform().Position(), idle.GetTransform().Position());
    ASSERT_EQ(fresh.GetTransform().Rotation(), idle.GetTransform().Rotation());

    const auto sameWalk = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            world.Step(kStep);
            ASSERT_EQ(idle.GetTransform().Position(), fresh.GetTransform().Position()) << "frame " << i;
            ASSERT_EQ(idle.GetTransform().Rotation(), fresh.GetTransform().Rotation()) << "frame " << i;
        }
    };
    for (NavMeshAgent* agent : {&idle, &fresh}) agent->SetDestination({20, 0, 8});
    sameWalk(600);  // round the new wall and to a stop
    EXPECT_LT(FlatDistance(idle.GetTransform().Position(), {20, 0, 8}), 0.01f);
    EXPECT_FALSE(idle.HasPath());
    sameWalk(60);
    for (NavMeshAgent* agent : {&idle, &fresh}) agent->SetVelocity({0, 0, 3});
    sameWalk(120);
    EXPECT_GT(idle.GetTransform().Position().z, 8.04f);
}

// The heading follows the walk also when the parent turns under a walker
// that already faced its way.
TEST_F(NavMeshAgentTest, AWalkerFacesItsWayAgainAfterItsParentTurns) {
    SceneObject& carrier = scene.CreateObject("carrier");
    NavMeshAgent& agent = MakeAgent({4, 0, 10});
    agent.GetTransform().SetParent(&carrier.transform);
    agent.angularSpeed = 360;
    agent.SetDestination({28, 0, 10});
    const auto facing = [&] {
        return glm::dot(agent.GetTransform().Forward(), glm::normalize(agent.Velocity()));
    };
    for (int i = 0; i < 60; ++i) world.Step(kStep);
    EXPECT_GT(facing(), 0.999f);
    carrier.transform.SetEulerAngles({0, 40, 0});
    EXPECT_LT(facing(), 0.9f);
    for (int i = 0; i < 30; ++i) world.Step(kStep);
    EXPECT_GT(facing(), 0.999f);
}

// Walking straight, the heading moves in its last bits from frame to frame:
// an agent that faces its way keeps its rotation, and one that does not
// still turns at its angular speed.
TEST_F(NavMeshAgentTest, AWalkerFacingItsWayKeepsItsRotationAndOneAsideTurns) {
    NavMeshAgent& agent = MakeAgent({2, 0, 3});
    agent.angularSpeed = 90;
    agent.GetTransform().SetEulerAngles({0, 90, 0});  // +x, where it goes
    agent.SetDestination({30, 0, 3.37f});
    world.Step(kStep);
    const Quaternion faced = agent.GetTransform().Rotation();
    for (int i = 0; i < 300; ++i) {
        world.Step(kStep);
        ASSERT_EQ(agent.GetTransform().Rotation(), faced) << "frame " << i;
    }
    EXPECT_GT(agent.GetTransform().Position().x, 10);

    agent.GetTransform().SetEulerAngles({0, 0, 0});  // turned away: faces +z
    world.Step(kStep);
    EXPECT_NEAR(agent.GetTransform().EulerAngles().y, 90 * kStep, 1e-3f) << "one frame's turn";
    for (int i = 0; i < 90; ++i) world.Step(kStep);
    EXPECT_GT(glm::dot(agent.GetTransform().Forward(), glm::normalize(agent.Velocity())), 0.99999f);
}

}  // namespace
}  // namespace zorvic::platform
