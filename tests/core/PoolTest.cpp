/*
 * Checks that Pool makes an item from its template when it has none to spare and otherwise hands
 * back the one reclaimed last. Pooled counts its OnGet and OnReclaim calls, which lets the tests
 * tell a reused item from a new one. The fixture registers the type and writes the template before
 * loading the scene the items are placed in.
 */
#include "core/Pool.h"

#include <gmock/gmock.h>

#include "core/CoreEngineTest.h"
#include "core/CoreRegistration.h"

namespace zorvic::core {
namespace {

class Pooled : public platform::Behaviour, public IPoolable {
public:
    int gets = 0;
    int reclaims = 0;
    void OnGet() override { ++gets; }
    void OnReclaim() override {
        ++reclaims;
        // The item switches itself off here; the tests then expect Get to switch it on again.
        GetSceneObject().SetActive(false);
    }
};

class PoolTest : public testing::CoreEngineTest {
protected:
    PoolTest() {
        engine->behaviours.Register<Pooled>("Pooled");
        Write("templates/Number.json", R"({"name": "Number", "behaviours": [{"type": "Pooled"}]})");
        Write("scenes/main.json", R"({"objects": [{"name": "Canvas"}]})");
        scene = &LoadNow("main");
    }
    platform::Scene* scene;
    Pool<Pooled> pool{"Number"};
};

TEST_F(PoolTest, EmptyPoolMakesInstancesAndReclaimedOnesComeBackLastInFirstOut) {
    Pooled* first = pool.Get();
    Pooled* second = pool.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->gets, 1);
    // The canvas and the two new items.
    EXPECT_EQ(scene->ObjectCount(), 3u);

    pool.Reclaim(first);
    pool.Reclaim(second);
    EXPECT_EQ(second->reclaims, 1);
    EXPECT_FALSE(second->GetSceneObject().ActiveSelf());
    // Reclaimed last, so it comes back first.
    EXPECT_EQ(pool.Get(), second);
    EXPECT_EQ(pool.Get(), first);
    EXPECT_TRUE(first->GetSceneObject().ActiveSelf());
    EXPECT_EQ(first->gets, 2);
    EXPECT_EQ(scene->ObjectCount(), 3u);  // nothing new was made
}

TEST_F(PoolTest, ReuseReparentsActivatesAndPlaces) {
    platform::Transform& canvas = scene->Find("Canvas")->transform;
    Pooled* item = pool.Get(platform::Vector3(1, 2, 3), platform::Quaternion(1, 0, 0, 0), &canvas);
    EXPECT_EQ(item->GetTransform().Parent(), &canvas);
    EXPECT_EQ(item->GetTransform().Position(), platform::Vector3(1, 2, 3));
    pool.Reclaim(item);

    Pooled* again = pool.Get(platform::Vector3(5, 0, 5), platform::Transform::FromEulerAngles({0, 90, 0}));
    EXPECT_EQ(again, item);
    EXPECT_EQ(again->GetTransform().Parent(), &canvas);  // no parent given: kept
    EXPECT_TRUE(again->GetSceneObject().ActiveSelf());
    // Position and angle went through a parent and a quaternion, so they are compared with a
    // tolerance.
    EXPECT_NEAR(again->GetTransform().Position().x, 5.0f, 1e-5f);
    EXPECT_NEAR(again->GetTransform().EulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(PoolTest, AnItemDestroyedWhileParkedIsNeverHandedOut) {
    Pooled* item = pool.Get();
    pool.Reclaim(item);
    item->GetSceneObject().Destroy();
    // Runs a frame so that the destruction is carried out before the next Get.
    Frames(1);
    Pooled* fresh = pool.Get();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->GetSceneObject().ActiveSelf());
    // A reused item would show 2 by now. The count is checked and not the address, which a new
    // object could share with the destroyed one.
    EXPECT_EQ(fresh->gets, 1);
}

}  // namespace
}  // namespace zorvic::core
