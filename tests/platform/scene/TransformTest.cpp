/*
 * Checks how transforms compose local values into world ones, and how reparenting, name lookup,
 * aiming and Euler conversion behave. World values are cached, so many tests read first to make
 * the cache clean, change something on the transform or above it, and read again. Compose works
 * out the same values without a cache, which lets ExpectCacheMatchesChain demand exact equality
 * where ExpectNear allows a tolerance. The version number and TransformWatch tests cover how an
 * outside reader learns that its own copy has gone stale.
 */
#include "platform/scene/Transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <vector>

#include "platform/scene/Scene.h"
#include "platform/scene/TransformWatch.h"

namespace zorvic::platform {
namespace {

// The tolerance is absolute and applies to each axis. Angles in degrees are compared with a looser
// 1e-2.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TransformTest : public ::testing::Test {
protected:
    Scene scene{"test"};
    // Members are initialised in order of declaration, so the scene must stay above the parent and
    // the parent above the child. Tests go on using these references after creating more objects,
    // so objects must not move in memory.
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
    // The way back undoes the steps in reverse: (12,0,0) less (10,0,0) is (2,0,0), turning back
    // gives (0,0,2), and halving gives (0,0,1).
    ExpectNear(parent.InverseTransformPoint(child.Position()), {0, 0, 1});
}

TEST_F(TransformTest, SettingWorldValuesUnderAParentKeepsThemInTheWorld) {
    parent.SetPosition({5, 1, -3});
    parent.SetEulerAngles({0, 45, 0});
    child.SetPosition({1, 2, 3});
    // Turning the child after placing it must not shift it, as the position check below confirms.
    child.SetRotation(Transform::FromEulerAngles({10, 20, 30}));

    ExpectNear(child.Position(), {1, 2, 3});
    ExpectNear(child.EulerAngles(), {10, 20, 30}, 1e-2f);
}

TEST_F(TransformTest, ReparentingKeepsWorldPlaceOrLocalValuesAsAsked) {
    Transform& other = scene.CreateObject("Other").transform;
    other.SetPosition({0, 0, 10});
    other.SetLocalScale({2, 2, 2});
    child.SetPosition({1, 0, 0});

    // Keeping the world place rewrites the local values: the position becomes ((1,0,0) - (0,0,10))
    // / 2 = (0.5,0,-5), and the scale 0.5 so that 2 * 0.5 is still 1.
    ASSERT_TRUE(child.SetParent(&other, true));
    ExpectNear(child.Position(), {1, 0, 0});
    ExpectNear(child.LossyScale(), {1, 1, 1});
    EXPECT_EQ(other.GetChild(0), &child);
    EXPECT_EQ(parent.ChildCount(), 0u);

    const Vector3 local = child.LocalPosition();
    // With false the local numbers are carried over as they are, and the world place follows the
    // new parent.
    ASSERT_TRUE(child.SetParent(&parent, false));
    ExpectNear(child.LocalPosition(), local);
}

TEST_F(TransformTest, RefusesToBecomeItsOwnAncestor) {
    // A cycle would make any walk up the parents, such as Compose, run without end. A refused call
    // returns false and leaves both links as they were.
    EXPECT_FALSE(parent.SetParent(&child));
    EXPECT_FALSE(parent.SetParent(&parent));
    EXPECT_EQ(parent.Parent(), nullptr);
    EXPECT_EQ(child.Parent(), &parent);
}

TEST_F(TransformTest, FindsChildrenByNameAndPath) {
    Transform& grandChild = scene.CreateObject("Tip", &child).transform;
    EXPECT_EQ(parent.Find("Child"), &child);
    EXPECT_EQ(parent.Find("Child/Tip"), &grandChild);
    // Each name is looked for among direct children only, so a grandchild needs its full path.
    EXPECT_EQ(parent.Find("Tip"), nullptr);
    EXPECT_TRUE(grandChild.IsChildOf(parent));
    EXPECT_EQ(&grandChild.Root(), &parent);
}

TEST_F(TransformTest, LookAtTurnsForwardTowardsThePoint) {
    parent.SetPosition({1, 0, 1});
    // The direction is (0,0,-5), a half turn from the default forward.
    parent.LookAt({1, 0, -4});
    ExpectNear(parent.Forward(), {0, 0, -1});
    parent.LookAt({4, 4, 1});
    // From (1,0,1) to (4,4,1) is (3,4,0), of length 5, so forward becomes (0.6,0.8,0).
    ExpectNear(parent.Forward(), glm::normalize(Vector3(3, 4, 0)));
    // Straight up does not produce NaNs.
    parent.LookAt({1, 10, 1});
    // The direction (0,9,0) is parallel to the Y axis; a cross product of the two is zero, and
    // normalising that would give NaN.
    ExpectNear(parent.Forward(), {0, 1, 0});
    // Looking at its own place changes nothing.
    const Quaternion before = parent.Rotation();
    parent.LookAt(parent.Position());
    // Compared exactly, because with no direction to turn to the rotation must be left alone, not
    // worked out again.
    EXPECT_EQ(parent.Rotation(), before);
}

// The world values walked up the chain uncached, as the cache must give them.
struct Composed {
    glm::mat4 matrix{1.0f};
    // The first argument is w, so this is the identity rotation.
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    // World scale is the product of the scales per axis and is not read from the matrix, where
    // uneven scales under a rotation also leave shear.
    Vector3 scale{1.0f};
};
// Recurses to the root and multiplies on the way back, parent on the left. Translation times
// rotation times scale means a point is scaled first, then turned, then moved. Floating point
// products depend on their grouping, so changing the order of work here can break the exact
// comparisons.
Composed Compose(const Transform& t) {
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), t.LocalPosition()) *
                            glm::mat4_cast(t.LocalRotation()) * glm::scale(glm::mat4(1.0f), t.LocalScale());
    if (!t.Parent()) return {local, t.LocalRotation(), t.LocalScale()};
    const Composed up = Compose(*t.Parent());
    return {up.matrix * local, up.rotation * t.LocalRotation(), up.scale * t.LocalScale()};
}
void ExpectCacheMatchesChain(const Transform& t) {
    const Composed direct = Compose(t);
    EXPECT_EQ(t.LocalToWorldMatrix(), direct.matrix);
    // The position is the parent's matrix applied to the local position, not the last column of
    // the transform's own matrix. The two agree in theory but can differ in the last bits.
    EXPECT_EQ(t.Position(), t.Parent() ? Vector3(Compose(*t.Parent()).matrix * glm::vec4(t.LocalPosition(), 1.0f))
                                       : t.LocalPosition());
    EXPECT_EQ(t.Rotation(), direct.rotation);
    EXPECT_EQ(t.LossyScale(), direct.scale);
    // Needs a scale without zeros along the chain: a singular matrix has no inverse, and a NaN in
    // the result never compares equal, even to itself.
    EXPECT_EQ(t.WorldToLocalMatrix(), glm::inverse(direct.matrix));
}

TEST_F(TransformTest, CachedWorldValuesFollowEveryChangeUpTheChain) {
    Transform& tip = scene.CreateObject("Tip", &child).transform;
    child.SetLocalPosition({0, 1, 2});
    child.SetLocalEulerAngles({10, 20, 30});
    child.SetLocalScale({1, 3, 1});
    // Kept off the child's origin, so that turning the child moves the tip. At the origin the
    // LookAt step would leave it in place and the final inequality would fail.
    tip.SetLocalPosition({1, 0, 0});
    // These run in order and each starts from what the last one left, so a new entry must really
    // move the tip from that state.
    const std::function<void()> changes[] = {
        [&] { parent.SetPosition({4, 0, -2}); },
        [&] { parent.SetLocalPosition({-1, 2, 0}); },
        [&] { parent.SetEulerAngles({0, 90, 0}); },
        [&] { parent.SetLocalRotation(Transform::FromEulerAngles({5, 0, 45})); },
        [&] { parent.SetLocalScale({2, 0.5f, 2}); },
        [&] { parent.Translate({0, 0, 3}); },
        [&] { parent.Rotate({0, 30, 0}); },
        [&] { child.LookAt({10, 0, 10}); },
        [&] { child.SetLocalEulerAngles({0, 0, 0}); },
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        SCOPED_TRACE(i);
        // Read first, so every cached value is clean when the change comes.
        ExpectCacheMatchesChain(tip);
        const Vector3 before = tip.Position();
        changes[i]();
        // Checked from the top down: parent and child are clean again before the tip is read, so
        // the tip cannot count on finding a stale parent to know that it is stale itself.
        ExpectCacheMatchesChain(parent);
        ExpectCacheMatchesChain(child);
        ExpectCacheMatchesChain(tip);
        EXPECT_NE(tip.Position(), before);
    }
}

TEST_F(TransformTest, SettingTheHeldValuesAgainKeepsEveryCacheRight) {
    Transform& tip = scene.CreateObject("Tip", &child).transform;
    parent.SetPosition({1, 2, 3});
    parent.SetEulerAngles({0, 45, 0});
    child.SetLocalPosition({0, 0, 1});
    tip.SetLocalPosition({1, 0, 0});
    ExpectCacheMatchesChain(tip);
    const Vector3 before = tip.Position();
    // What every agent does each frame while it stands still.
    parent.SetPosition(parent.Position());
    // The parent is a root, so its world values are its local ones and come back bit for bit. The
    // child below uses local setters, because a world value converted through the parent could
    // return slightly rounded.
    parent.SetRotation(parent.Rotation());
    child.SetLocalPosition(child.LocalPosition());
    child.SetLocalScale(child.LocalScale());
    EXPECT_EQ(tip.Position(), before);
    ExpectCacheMatchesChain(tip);
    // The next real change still reaches the tip.
    parent.SetPosition({1, 2, 4});
    ExpectCacheMatchesChain(tip);
    EXPECT_NE(tip.Position(), before);
    // A zero of the other sign is a different value (it turns atan2 round).
    child.SetLocalPosition({0, 0, 0});
    child.SetLocalPosition({-0.0f, 0, 0});
    // -0.0f == 0.0f is true, so a setter that skipped equal values by plain comparison would drop
    // this write. Only the sign bit shows that it was stored.
    EXPECT_TRUE(std::signbit(child.LocalPosition().x));
    ExpectCacheMatchesChain(tip);
}

TEST_F(TransformTest, TheWorldVersionMovesWithEveryChangeThatReachesIt) {
    Transform& tip = scene.CreateObject("Tip", &child).transform;
    // Tells whether the version differs across one change, starting from a clean cache.
    const auto moved = [&](const std::function<void()>& change) {
        (void)tip.Position();  // read, as a reader keeping its own copy would
        const std::uint32_t before = tip.WorldVersion();
        change();
        return tip.WorldVersion() != before;
    };
    EXPECT_TRUE(moved([&] { tip.SetLocalPosition({1, 0, 0}); }));
    EXPECT_TRUE(moved([&] { parent.SetEulerAngles({0, 30, 0}); }));
    EXPECT_TRUE(moved([&] { child.SetLocalScale({2, 2, 2}); }));
    EXPECT_TRUE(moved([&] { tip.SetParent(&parent); }));
    // Writing the value already held is not a change, so readers need not refresh their copies.
    EXPECT_FALSE(moved([&] { tip.SetLocalPosition(tip.LocalPosition()); }));
    EXPECT_FALSE(moved([&] { child.SetPosition({5, 0, 0}); }));  // no longer above the tip
    // Two changes with no read between: the first moved it, and it stays moved.
    (void)tip.Position();
    const std::uint32_t before = tip.WorldVersion();
    parent.SetPosition({1, 1, 1});
    parent.SetPosition({2, 2, 2});
    // Only inequality is promised: the number need not rise by one for each change, and an
    // unsigned counter can wrap, so a reader should test for a difference and not for a larger
    // value.
    EXPECT_NE(tip.WorldVersion(), before);
}

// A watch hears the first change after each read, from the transform or any
// parent, with several watches on one transform; it hears the transform go,
// and once gone itself it hears nothing.
TEST_F(TransformTest, AWatchHearsEveryChangeThatReachesItAndTheEnd) {
    Transform& tip = scene.CreateObject("Tip", &child).transform;
    int heard = 0, second = 0;
    // Captures nothing; the counter arrives through the pointer given to Attach. Both counters are
    // declared before the watches and so outlive them.
    const auto count = [](TransformWatch&, void* counter) { ++*static_cast<int*>(counter); };
    TransformWatch watch;
    watch.Attach(tip, count, &heard);
    // On the heap so that it can be ended in the middle of the test while the transform lives on.
    auto other = std::make_unique<TransformWatch>();
    other->Attach(tip, count, &second);
    EXPECT_EQ(watch.Watched(), &tip);
    // Gives the number of calls for two changes after one read. The changes passed in are
    // relative, such as adding 1 or doubling, so the second run is a real change as well and its
    // silence comes from the missing read.
    const auto heardOnce = [&](const std::function<void()>& change) {
        (void)tip.Position();  // the read arms it
        const int before = heard;
        change();
        change();  // no read between: nothing more to tell
        return heard - before;
    };
    EXPECT_EQ(heardOnce([&] { tip.SetLocalPosition(tip.LocalPosition() + Vector3(1, 0, 0)); }), 1);
    EXPECT_EQ(heardOnce([&] { parent.SetEulerAngles(parent.EulerAngles() + Vector3(0, 30, 0)); }), 1);
    EXPECT_EQ(heardOnce([&] { child.SetLocalScale(child.LocalScale() * 2.0f); }), 1);
    (void)tip.Position();
    const int beforeReparenting = heard;
    tip.SetParent(&parent);
    EXPECT_GE(heard, beforeReparenting + 1) << "reparenting reads the transform, so it may tell more than once";
    EXPECT_EQ(heardOnce([&] { tip.SetLocalPosition(tip.LocalPosition()); }), 0);
    // One read arms both watches, so their counts stay equal, including any extra calls from
    // reparenting.
    EXPECT_EQ(second, heard);

    // Destroying a watch must unhook it from the transform, which would otherwise call into freed
    // memory at the next change.
    other.reset();
    (void)tip.Position();
    tip.SetLocalPosition(Vector3(9, 9, 9));
    EXPECT_EQ(second, heard - 1) << "a watch that went hears nothing";

    const int before = heard;
    scene.DestroyAll();
    // The move above used up the last read, yet the end of the transform is still told, exactly
    // once.
    EXPECT_EQ(heard, before + 1);
    // The watch outlives its transform here, so its pointer must be cleared and not left dangling.
    EXPECT_EQ(watch.Watched(), nullptr);
    watch.Detach();  // nothing left to detach from
}

TEST_F(TransformTest, MovingAParentMovesEveryCachedChildEvenHiddenOnes) {
    std::vector<Transform*> children{&child};
    for (int i = 0; i < 3; ++i) {
        children.push_back(&scene.CreateObject("Child" + std::to_string(i), &parent).transform);
        children.back()->SetLocalPosition({static_cast<float>(i), 0, 0});
    }
    children[1]->GetSceneObject().SetActive(false);
    // Fills every cache first. Without this the children would compute fresh values later and a
    // missed invalidation would go unseen.
    for (Transform* c : children) (void)c->Position();
    // The parent is inactive too when it moves: switching objects off must not stop the stale mark
    // from travelling down.
    parent.GetSceneObject().SetActive(false);
    parent.SetPosition({0, 5, 0});
    // Exact equality holds because the parent is unrotated at scale 1 and the small whole numbers
    // add without rounding.
    for (Transform* c : children) EXPECT_EQ(c->Position(), c->LocalPosition() + Vector3(0, 5, 0));
}

TEST_F(TransformTest, ReparentingRefreshesTheCache) {
    Transform& other = scene.CreateObject("Other").transform;
    other.SetPosition({0, 0, 10});
    other.SetEulerAngles({0, 180, 0});
    parent.SetPosition({3, 0, 0});
    child.SetLocalPosition({1, 0, 0});
    // Also fills the cache under the old parent, so the next read has something stale to get
    // wrong.
    ExpectNear(child.Position(), {4, 0, 0});

    ASSERT_TRUE(child.SetParent(&other, false));
    ExpectCacheMatchesChain(child);
    // Half a turn of yaw takes (1,0,0) to (-1,0,0), and the parent adds (0,0,10).
    ExpectNear(child.Position(), {-1, 0, 10});
    ASSERT_TRUE(child.SetParent(nullptr, true));
    ExpectNear(child.Position(), {-1, 0, 10});
    ExpectCacheMatchesChain(child);
    // No longer a child: the old parent's moves leave it where it is.
    other.SetPosition({0, 0, 0});
    ExpectNear(child.Position(), {-1, 0, 10});
}

TEST_F(TransformTest, PlacingAPointWithoutTheMatrixGivesTheMatrixNumbers) {
    // The fixed seed makes a failing index repeatable with the same standard library; another
    // library's distribution may give other numbers.
    std::mt19937 random(3);
    std::uniform_real_distribution<float> any(-50, 50);
    // Includes a mirroring negative, a flattening zero and a very small scale. No inverse is
    // checked in this test, so zero is allowed.
    const float scales[] = {1, 0.5f, 3, -2, 0, 1e-3f};
    for (int i = 0; i < 400; ++i) {
        parent.SetLocalPosition({any(random), i % 7 == 0 ? 0.0f : any(random), any(random)});
        // The factor 7 stretches the range to 350 degrees either way. When i is a multiple of 15,
        // pitch and roll are both zero and the turn is yaw alone.
        parent.SetLocalEulerAngles({i % 3 == 0 ? 0 : any(random) * 7, any(random) * 7, i % 5 == 0 ? 0 : any(random)});
        // The x index moves each round and the y index every sixth, so 36 rounds cover every pair.
        // For i = 20 the scale is (3, -2, 3).
        parent.SetLocalScale({scales[i % 6], scales[(i / 6) % 6], 1 + i % 3});
        const Vector3 local = i % 4 == 0 ? Vector3(0, 0.55f, 0) : Vector3(any(random), any(random), any(random));
        // Must come before TransformPoint: the setters above made the matrix stale, and once it is
        // built this would only compare the matrix with itself.
        const Vector3 placed = parent.PlacePoint(local);  // before the matrix is built
        const Vector3 expected = parent.TransformPoint(local);
        // Equal to the last bit (a zero of either sign counts as the same).
        ASSERT_EQ(placed.x, expected.x) << i;
        ASSERT_EQ(placed.y, expected.y) << i;
        ASSERT_EQ(placed.z, expected.z) << i;
        // With the matrix at hand it is the matrix's answer; under a parent too.
        EXPECT_EQ(parent.PlacePoint(local), expected);
        child.SetLocalPosition(local * 0.5f);
        child.SetLocalEulerAngles({0, any(random) * 7, 0});
        child.SetLocalScale({1, scales[i % 6], 2});
        // The child has just been changed, so this too runs before TransformPoint is asked for the
        // child's answer.
        const Vector3 underParent = child.PlacePoint(local);
        EXPECT_EQ(underParent, child.TransformPoint(local)) << i;
    }
}

TEST(TransformEulerTest, AnglesSurviveARoundTripThroughAQuaternion) {
    // The angles stay between 0 and 360 because the comparison does not wrap: 270 must come back
    // as 270, not -90. Pitch keeps away from 90 and 270, where yaw and roll turn about the same
    // axis and cannot be told apart.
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
