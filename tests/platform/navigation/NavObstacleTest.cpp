// Obstacles placed as scene data: a turned box at its object that blocks the
// grid while the object is active, and is gone with the object.
#include <gmock/gmock.h>

#include "EngineTest.h"
#include "platform/base/Service.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/scene/SceneObject.h"

namespace zorvic::platform {
namespace {

class NavObstacleTest : public testing::EngineTest {
protected:
    NavObstacleTest() { Service<NavigationWorld>::Set(&navigation); }
    ~NavObstacleTest() override {
        engine.reset();
        Service<NavigationWorld>::Unset(&navigation);
    }

    bool Walkable(float x, float z) { return navigation.Grid().IsWalkable(Vector3(x, 0, z)); }

    NavigationWorld navigation{NavGrid({-16, -16}, 0.5f, 64, 64)};
};

TEST_F(NavObstacleTest, BlocksWhileItsObjectIsActiveTurnedWithItAndGoesWithIt) {
    Write("scenes/gate.json", R"({"objects": [
        {"name": "Gate", "position": [5, 0, 5], "rotation": [0, 90, 0],
         "behaviours": [{"type": "NavObstacle", "fields": {"halfExtents": [2, 0.5]}}]}
    ]})");
    Scene& scene = LoadNow("gate");
    SceneObject& gate = *scene.Find("Gate");
    ASSERT_TRUE(gate.GetBehaviour<NavObstacle>()->IsRegistered());
    // Turned a quarter: long along z, thin along x.
    EXPECT_FALSE(Walkable(5, 6.6f));
    EXPECT_TRUE(Walkable(6.6f, 5));
    gate.SetActive(false);
    navigation.Step(0);
    EXPECT_TRUE(Walkable(5, 6.6f));
    gate.SetActive(true);
    navigation.Step(0);
    EXPECT_FALSE(Walkable(5, 6.6f));
    gate.Destroy();
    scene.FlushDestroyed();
    navigation.Step(0);
    EXPECT_TRUE(Walkable(5, 6.6f));
}

TEST_F(NavObstacleTest, AnEmptyBoxIsBadData) {
    Write("scenes/bad.json", R"({"objects": [{"name": "X", "behaviours": [
        {"type": "NavObstacle", "fields": {"halfExtents": [0, 1]}}]}]})");
    EXPECT_EQ(engine->scenes.LoadScene(SceneManager::ReferenceTo("bad")), nullptr);
    ASSERT_TRUE(engine->scenes.Error());
    EXPECT_THAT(engine->scenes.Error()->what(), ::testing::HasSubstr("halfExtents: must be above 0"));
}

}  // namespace
}  // namespace zorvic::platform
