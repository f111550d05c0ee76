/*
 * Covers the life of entities and their components in a World: creation, setting and removing
 * values, destruction and reuse of an index. An entity handle pairs an index with a generation,
 * and the tests rely on the generation to tell a stale handle from the entity that now has its
 * index. Reads and writes that need a living entity throw, while removal and destruction through a
 * stale handle do nothing.
 */
#include "platform/ecs/World.h"

#include <gtest/gtest.h>

#include <string>

namespace zorvic::platform {
namespace {

struct Health {
    float value = 0;
};
struct Name {
    std::string text;
};
struct PoisonedMarker {};

TEST(WorldTest, DestroyedEntityIsDetectablyGoneEvenWhenItsIndexIsReused) {
    World world;
    const Entity first = world.NewEntity();
    world.Set<Health>(first, 10.0f);
    world.DestroyEntity(first);

    const Entity second = world.NewEntity();
    EXPECT_EQ(second.index, first.index);
    EXPECT_NE(second.generation, first.generation);
    EXPECT_FALSE(world.IsAlive(first));
    EXPECT_TRUE(world.IsAlive(second));
    // The stale handle finds nothing, and the new entity did not inherit anything.
    EXPECT_FALSE(world.Has<Health>(first));
    EXPECT_EQ(world.TryGet<Health>(first), nullptr);
    EXPECT_FALSE(world.Has<Health>(second));
    EXPECT_THROW(world.Get<Health>(first), std::logic_error);
    EXPECT_THROW(world.Set<Health>(first, 1.0f), std::logic_error);
    world.Remove<Health>(first);  // quiet
    world.DestroyEntity(first);   // quiet, and does not touch the new entity
    EXPECT_TRUE(world.IsAlive(second));
    EXPECT_FALSE(world.IsAlive(Entity::Null()));
    // Two were made and one destroyed; the second destroy through the stale handle must not lower
    // the count again.
    EXPECT_EQ(world.EntityCount(), 1u);
}

TEST(WorldTest, SetAddsOrReplacesAndRemoveTakesAway) {
    World world;
    const Entity e = world.NewEntity();
    world.Set<Name>(e, "wolf");
    world.Set<Name>(e, "bear");
    EXPECT_EQ(world.Get<Name>(e).text, "bear");
    world.Set<PoisonedMarker>(e);
    EXPECT_TRUE(world.Has<PoisonedMarker>(e));
    world.Remove<PoisonedMarker>(e);
    EXPECT_FALSE(world.Has<PoisonedMarker>(e));
    // The marker is gone but the name remains, so the entity still counts as having a component.
    EXPECT_TRUE(world.HasAnyComponent(e));
    world.Remove<Name>(e);
    EXPECT_FALSE(world.Has<Name>(e));
    EXPECT_FALSE(world.HasAnyComponent(e));
    world.Set<PoisonedMarker>(e);  // a marker counts too
    EXPECT_TRUE(world.HasAnyComponent(e));
    world.DestroyEntity(e);
    EXPECT_FALSE(world.HasAnyComponent(e));
    EXPECT_THROW(world.Get<Name>(e), std::logic_error);
}

TEST(WorldTest, ComponentReferencesSurviveOtherAddsAndRemoves) {
    World world;
    std::vector<Entity> entities;
    for (int i = 0; i < 3000; ++i) {
        entities.push_back(world.NewEntity());
        world.Set<Health>(entities.back(), static_cast<float>(i));
    }
    // Held across 1000 removals and 3000 additions of the same type. Storage that moved values to
    // grow or to close gaps would leave this reference dangling.
    Health& kept = world.Get<Health>(entities[1500]);
    for (int i = 0; i < 1000; ++i) world.Remove<Health>(entities[static_cast<std::size_t>(i)]);
    for (int i = 0; i < 3000; ++i) world.Set<Health>(world.NewEntity(), 1.0f);
    EXPECT_EQ(&kept, &world.Get<Health>(entities[1500]));
    EXPECT_EQ(kept.value, 1500.0f);
}

TEST(WorldTest, DestroyingAnEntityDestroysItsComponentValues) {
    auto shared = std::make_shared<int>(0);
    {
        World world;
        const Entity e = world.NewEntity();
        world.Set<std::shared_ptr<int>>(e, shared);
        world.Set<std::shared_ptr<int>>(world.NewEntity(), shared);
        // The local pointer and one copy in each of the two entities.
        EXPECT_EQ(shared.use_count(), 3);
        world.DestroyEntity(e);
        EXPECT_EQ(shared.use_count(), 2);
    }
    // The world releases the values of entities still alive when it goes itself.
    EXPECT_EQ(shared.use_count(), 1);
}

}  // namespace
}  // namespace zorvic::platform
