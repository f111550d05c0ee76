/*
 * Checks that targets are hidden when far from the hero and shown again when near, judged by
 * squared distance on the ground plane. The fixture loads an empty scene, gives the hero its
 * PlayerComponent and then starts the system. Each test places targets, sets the frame number,
 * runs one update and reads both the scene object's active state and the flag and distance in its
 * component. The two must agree, since the system keeps the state in both places.
 */
#include "hero/SynchronizeTransformPositionSystem.h"

#include <gtest/gtest.h>

#include "core/CoreEngineTest.h"
#include "combat/AttackTargetComponent.h"
#include "core/InPoolMarker.h"
#include "hero/PlayerComponent.h"
#include "platform/base/Time.h"

namespace zorvic::core {
namespace {

class SynchronizeTransformPositionSystemTest : public testing::CoreEngineTest {
protected:
    SynchronizeTransformPositionSystemTest() {
        Write("scenes/empty.json", R"({"objects": []})");
        LoadNow("empty");
        hero = &engine->scenes.GetActiveScene()->CreateObject("Hero");
        engine->world.Set<hero::PlayerComponent>(hero->GetOrCreateEntity());
        system.distanceToHide = 100;  // squared: 10 units
        system.Start(engine->world);
    }

    // The component points at the scene's object and its transform but holds its own copy of the
    // position. The two can therefore drift apart, which the hidden-target test relies on.
    platform::SceneObject& Target(platform::Vector3 at) {
        platform::SceneObject& object = engine->scenes.GetActiveScene()->CreateObject("Target");
        object.transform.SetPosition(at);
        combat::AttackTargetComponent component;
        component.sceneObject = &object;
        component.transform = &object.transform;
        component.position = at;
        engine->world.Set<combat::AttackTargetComponent>(object.GetOrCreateEntity(), component);
        return object;
    }

    combat::AttackTargetComponent& Of(platform::SceneObject& object) {
        return engine->world.Get<combat::AttackTargetComponent>(object.GetEntity());
    }

    // Runs the system on frame number `frame`.
    void RunOnFrame(std::int64_t frame) {
        // The frame number is global and is set by hand, so one update is enough to land on or off
        // a tenth frame.
        platform::Time::frameCount = frame;
        system.Update(platform::Time::kFixedStep);
    }

    hero::SynchronizeTransformPositionSystem system;
    platform::SceneObject* hero = nullptr;
};

// At exactly the limit neither comparison holds, so a target keeps the state it had: near stays
// shown at 100, and far, once hidden, stays hidden at 100.
TEST_F(SynchronizeTransformPositionSystemTest, HidesAndShowsOnlyOnEveryTenthFrameWithStrictComparisons) {
    platform::SceneObject& near = Target({6, 0, 8});   // exactly at 100: keeps its state
    platform::SceneObject& far = Target({11, 50, 0});  // 121 (height does not count)
    platform::SceneObject& close = Target({3, 0, 0});  // 9
    RunOnFrame(9);
    EXPECT_TRUE(far.ActiveSelf());
    EXPECT_EQ(Of(far).distanceToPlayer, 0.0f);  // not refreshed off the tenth frame

    RunOnFrame(10);
    EXPECT_TRUE(near.ActiveSelf());
    EXPECT_TRUE(Of(near).isActive);
    EXPECT_FLOAT_EQ(Of(near).distanceToPlayer, 100.0f);
    EXPECT_FALSE(far.ActiveSelf());
    EXPECT_FALSE(Of(far).isActive);
    // 11 squared is 121; counting the height of 50 would give 2621.
    EXPECT_FLOAT_EQ(Of(far).distanceToPlayer, 121.0f);
    EXPECT_TRUE(close.ActiveSelf());

    // A hidden target at exactly the distance stays hidden; inside it comes back.
    hero->transform.SetPosition({1, 0, 0});  // far is now at 100
    RunOnFrame(20);
    EXPECT_FALSE(far.ActiveSelf());
    hero->transform.SetPosition({2, 0, 0});  // 81
    RunOnFrame(30);
    EXPECT_TRUE(far.ActiveSelf());
    EXPECT_TRUE(Of(far).isActive);
}

TEST_F(SynchronizeTransformPositionSystemTest, HiddenTargetsUseTheirStoredPositionAndPooledOnesAreSkipped) {
    platform::SceneObject& far = Target({20, 0, 0});
    RunOnFrame(10);
    ASSERT_FALSE(far.ActiveSelf());
    // Moved while hidden: the stored position counts until it is shown again.
    far.transform.SetPosition({1, 0, 0});
    RunOnFrame(20);
    // Measured from the transform the distance would be 1 and the target would return; the stored
    // x of 20 gives 400, beyond 100.
    EXPECT_FALSE(far.ActiveSelf());
    EXPECT_EQ(Of(far).position, platform::Vector3(20, 0, 0));

    platform::SceneObject& pooled = Target({50, 0, 0});
    // At 50 units the squared distance is 2500, so without the marker this target would be hidden
    // on frame 30.
    engine->world.Set<core::InPoolMarker>(pooled.GetEntity());
    RunOnFrame(30);
    EXPECT_TRUE(pooled.ActiveSelf());
    EXPECT_TRUE(Of(pooled).isActive);
}

}  // namespace
}  // namespace zorvic::core
