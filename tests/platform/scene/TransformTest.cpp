#include "platform/scene/Transform.h"

#include <gtest/gtest.h>

#include "platform/scene/Scene.h"

namespace zorvic::platform {
namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TransformTest : public ::testing::Test {
protected:
    Scene scene{"test"};
    Transform& parent = scene.CreateObject("Parent").transform;
    Transform& child = scene.CreateObject("Child", &parent).transform;
};

TEST_F(TransformTest, ChildFollowsParentPositionRotationAndScale) {
    parent.SetPosition({10, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    child.SetLocalPosition({0, 0, 1});

    // Yaw of 90 degrees turns forward (+Z) to +X; the scale doubles the offset.
    ExpectNear(child.Position(), {12, 0, 0});
    ExpectNear(child.Forward(), {1, 0, 0});
    ExpectNear(child.LossyScale(), {2, 2, 2});
    ExpectNear(parent.InverseTransformPoint(child.Position()), {0, 0, 1});
}

TEST_F(TransformTest, SettingWorldValuesUnderAParentKeepsThemInTheWorld) {
    parent.SetPosition({5, 1, -3});
    parent.SetEulerAngles({0, 45, 0});
    child.SetPosition({1, 2, 3});
    child.SetRotation(Transform::FromEulerAngles({10, 20, 30}));

    ExpectNear(child.Position(), {1, 2, 3});
    ExpectNear(child.EulerAngles(), {10, 20, 30}, 1e-2f);
}

TEST_F(TransformTest, ReparentingKeepsWorldPlaceOrLocalValuesAsAsked) {
    Transform& other = scene.CreateObject("Other").transform;
    other.SetPosition({0, 0, 10});
    other.SetLocalScale({2, 2, 2});
    child.SetPosition({1, 0, 0});

    ASSERT_TRUE(child.SetParent(&other, true));
    ExpectNear(child.Position(), {1, 0, 0});
    ExpectNear(child.LossyScale(), {1, 1, 1});
    EXPECT_EQ(other.GetChild(0), &child);
    EXPECT_EQ(parent.ChildCount(), 0u);

    const Vector3 local = child.LocalPosition();
    ASSERT_TRUE(child.SetParent(&parent, false));
    ExpectNear(child.LocalPosition(), local);
}

TEST_F(TransformTest, RefusesToBecomeItsOwnAncestor) {
    EXPECT_FALSE(parent.SetParent(&child));
    EXPECT_FALSE(parent.SetParent(&parent));
    EXPECT_EQ(parent.Parent(), nullptr);
    EXPECT_EQ(child.Parent(), &parent);
}

TEST_F(TransformTest, FindsChildrenByNameAndPath) {
    Transform& grandChild = scene.CreateObject("Tip", &child).transform;
    EXPECT_EQ(parent.Find("Child"), &child);
    EXPECT_EQ(parent.Find("Child/Tip"), &grandChild);
    EXPECT_EQ(parent.Find("Tip"), nullptr);
    EXPECT_TRUE(grandChild.IsChildOf(parent));
    EXPECT_EQ(&grandChild.Root(), &parent);
}

TEST_F(TransformTest, LookAtTurnsForwardTowardsThePoint) {
    parent.SetPosition({1, 0, 1});
    parent.LookAt({1, 0, -4});
    ExpectNear(parent.Forward(), {0, 0, -1});
    parent.LookAt({4, 4, 1});
    ExpectNear(parent.Forward(), glm::normalize(Vector3(3, 4, 0)));
    // Straight up does not produce NaNs.
    parent.LookAt({1, 10, 1});
    ExpectNear(parent.Forward(), {0, 1, 0});
    // Looking at its own place changes nothing.
    const Quaternion before = parent.Rotation();
    parent.LookAt(parent.Position());
    EXPECT_EQ(parent.Rotation(), before);
}

TEST(TransformEulerTest, AnglesSurviveARoundTripThroughAQuaternion) {
    const Vector3 cases[] = {{0, 0, 0}, {30, 0, 0}, {0, 270, 0}, {0, 0, 45}, {10, 20, 30}, {350, 190, 5}};
    for (const Vector3& degrees : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::vector<float>{degrees.x, degrees.y, degrees.z}));
        ExpectNear(Transform::ToEulerAngles(Transform::FromEulerAngles(degrees)), degrees, 1e-2f);
    }
    // Yaw alone about +Y, roll applied first: rotating +X by z=90 gives +Y.
    ExpectNear(Transform::FromEulerAngles({0, 0, 90}) * Vector3(1, 0, 0), {0, 1, 0});
}

}  // namespace
}  // namespace zorvic::platform
