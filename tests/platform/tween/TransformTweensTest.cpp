/*
 * Runs the transform tweens on a real scene object and reads the transform back after hand-fed
 * updates. The runner moves only when Update is called, so each expected pose follows from the
 * seconds passed in. Rotations are compared as Euler angles with a wider tolerance than positions.
 */
#include "platform/tween/TransformTweens.h"

#include <gtest/gtest.h>

#include "platform/scene/Scene.h"

namespace zorvic::platform {
namespace {

void ExpectClose(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_LE(glm::distance(actual, expected), tolerance) << actual.x << " " << actual.y << " " << actual.z;
}

// Here object and t are references into scene, so scene has to be declared first and t is dead
// once the object is destroyed and flushed.
class TransformTweensTest : public ::testing::Test {
protected:
    Scene scene{"test"};
    TweenRunner runner;
    SceneObject& object = scene.CreateObject("box");
    Transform& t = object.transform;
};

TEST_F(TransformTweensTest, MoveAndScaleReachTheirEnds) {
    SceneObject& parent = scene.CreateObject("parent");
    parent.transform.SetPosition({10, 0, 0});
    t.SetParent(&parent.transform);
    t.SetPosition({10, 0, 0});
    // The end is a world position: with the parent at x = 10, half way from 10 to 12 is world x
    // 11. A local end of 12 would lead to world x 22.
    DoMove(runner, t, {12, 0, 4}, 1).SetEase(Ease::Linear);
    DoScale(runner, t, 2, 1).SetEase(Ease::OutBack);
    runner.Update(0.5f, 0.5f);
    ExpectClose(t.Position(), Vector3{11, 0, 2});
    runner.Update(0.5f, 0.5f);
    ExpectClose(t.Position(), Vector3{12, 0, 4});
    ExpectClose(t.LocalScale(), Vector3{2});
}

TEST_F(TransformTweensTest, SpinBeyond360TurnsAllTheWayAndAxisAddIsRelative) {
    // An endless full turn every 4 s, as decorative rays do.
    DoLocalRotate(runner, t, {0, 0, 360}, 4, RotateMode::LocalAxisAdd).SetEase(Ease::Linear).SetLoops(-1);
    runner.Update(1, 1);
    ExpectClose(t.LocalEulerAngles(), Vector3{0, 0, 90}, 1e-2f);
    runner.Update(2, 2);
    ExpectClose(t.LocalEulerAngles(), Vector3{0, 0, 270}, 1e-2f);

    SceneObject& disc = scene.CreateObject("disc");
    Vector3 seenMid{0};
    Tween spin =
        DoRotate(runner, disc.transform, {0, 0, -450}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    spin.OnUpdate([&] {
        // The time check keeps the second update, at 1 s, from overwriting the angle taken at 0.5
        // s.
        if (spin.Elapsed() < 0.6f) seenMid = disc.transform.EulerAngles();
    });
    runner.Update(0.5f, 0.5f);  // -225 degrees: the long way round
    ExpectClose(seenMid, Vector3{0, 0, 135}, 1e-2f);
    // The end is -450 degrees, which reads back as 270 after adding two full turns.
    runner.Update(0.5f, 0.5f);
    ExpectClose(disc.transform.EulerAngles(), Vector3{0, 0, 270}, 1e-2f);
}

TEST_F(TransformTweensTest, FastRotationTakesTheShortWay) {
    t.SetEulerAngles({0, 350, 0});
    // From 350 to 10 the short way is 20 degrees through 0; the long way would be at 180 by now.
    DoRotate(runner, t, {0, 10, 0}, 1).SetEase(Ease::Linear);
    runner.Update(0.5f, 0.5f);
    EXPECT_NEAR(t.EulerAngles().y, 0, 1e-2f);
}

TEST_F(TransformTweensTest, PunchAndShakeReturnToTheStart) {
    t.SetLocalScale(Vector3{1.5f});
    DoPunchScale(runner, t, Vector3{0.12f}, 0.35f);
    DoShakePosition(runner, t, 0.08f, Vector3{0.25f});
    DoPunchRotation(runner, t, {0, 30, 0}, 0.3f);
    runner.Update(0.1f, 0.1f);
    EXPECT_NE(t.LocalScale(), Vector3{1.5f});
    // With the first 0.1 s this makes 0.6 s, longer than the longest of the three tweens at 0.35
    // s.
    for (int i = 0; i < 30; ++i) runner.Update(1.0f / 60, 1.0f / 60);
    ExpectClose(t.LocalScale(), Vector3{1.5f});
    ExpectClose(t.LocalPosition(), Vector3{0});
    ExpectClose(t.LocalEulerAngles(), Vector3{0}, 1e-2f);
    EXPECT_EQ(runner.ActiveCount(), 0u);
}

TEST_F(TransformTweensTest, JumpArcsToTheEnd) {
    DoJump(runner, t, {2, 0, 0}, 3, 1, 0.5f);
    // Half of the 0.5 s is the top of the single hop, so y equals the jump height of 3.
    runner.Update(0.25f, 0.25f);
    ExpectClose(t.Position(), Vector3{1, 3, 0});
    runner.Update(0.25f, 0.25f);
    ExpectClose(t.Position(), Vector3{2, 0, 0});
}

TEST_F(TransformTweensTest, DestroyingTheObjectKillsItsTweens) {
    Tween move = DoMove(runner, t, {5, 0, 0}, 1);
    runner.Update(0.1f, 0.1f);
    object.Destroy();
    scene.FlushDestroyed();  // memory gone: the tween must not write to it
    runner.Update(0.1f, 0.1f);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(runner.ActiveCount(), 0u);
}

}  // namespace
}  // namespace zorvic::platform
