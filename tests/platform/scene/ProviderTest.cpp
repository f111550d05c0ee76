/*
 * Checks that providers turn values set on a scene object into components of one entity. Values
 * are filled in while the object is pending, CompleteCreation creates the entity, and flushing the
 * destroyed object removes it again. The providers work on the fixture's World, registered as a
 * service.
 */
#include "platform/scene/Provider.h"

#include <gtest/gtest.h>

#include "platform/base/Service.h"
#include "platform/scene/Scene.h"

namespace zorvic::platform {
namespace {

struct SpeedComponent {
    float speed = 0;
    Transform* transform = nullptr;
};
struct TagComponent {
    int tag = 0;
};
struct ReadyMarker {};

class SpeedProvider : public Provider<SpeedComponent> {
protected:
    // Fills in what can't be set as plain data; the test later finds this pointer on the component
    // in the world.
    void Capture(SpeedComponent& component) override { component.transform = &GetTransform(); }
    void OnEntityReady(World& world, Entity entity) override { world.Set<ReadyMarker>(entity); }
};
// Overrides nothing, which shows that both hooks are optional.
class TagProvider : public Provider<TagComponent> {};

class ProviderTest : public ::testing::Test {
protected:
    ProviderTest() {
        ServiceRegistry::ResetAll();
        // Must follow ResetAll, which would otherwise clear it.
        Service<World>::Set(&world);
    }
    ~ProviderTest() override { ServiceRegistry::ResetAll(); }

    World world;
    Scene scene{"test"};  // goes before the world
};

TEST_F(ProviderTest, ProvidersOfOneObjectShareItsEntityWhichGoesWithTheObject) {
    SceneObject& object = scene.CreatePending("Wolf");
    auto& speed = object.AddBehaviour<SpeedProvider>();
    speed.value.speed = 3.5f;
    object.AddBehaviour<TagProvider>().value.tag = 7;
    // No entity exists yet, so the values set above have to be carried over later.
    EXPECT_TRUE(object.GetEntity().IsNull());
    scene.CompleteCreation(object);

    const Entity entity = object.GetEntity();
    ASSERT_TRUE(world.IsAlive(entity));
    EXPECT_EQ(speed.GetEntity(), entity);
    EXPECT_EQ(world.Get<SpeedComponent>(entity).speed, 3.5f);
    EXPECT_EQ(world.Get<SpeedComponent>(entity).transform, &object.transform);
    EXPECT_EQ(world.Get<TagComponent>(entity).tag, 7);
    EXPECT_TRUE(world.Has<ReadyMarker>(entity));

    object.Destroy();
    EXPECT_TRUE(world.IsAlive(entity));  // until the end of the frame
    scene.FlushDestroyed();
    EXPECT_FALSE(world.IsAlive(entity));
    EXPECT_EQ(world.EntityCount(), 0u);
}

}  // namespace
}  // namespace zorvic::platform
