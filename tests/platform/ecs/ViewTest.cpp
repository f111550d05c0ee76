/*
 * Checks loops over a View, which hands out entities together with references to their components.
 * The loops run through both Iterate and Each, and the underlying Filter is inspected for its
 * count and order. Most cases change the world during or before a loop, then check who was visited
 * and whether the values belong to that entity.
 */
#include "platform/ecs/View.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <vector>

#include "platform/ecs/EcsTestComponents.h"
#include "platform/ecs/World.h"

namespace zorvic::platform {
namespace {

using ::testing::ElementsAre;

using ecs_test::InPoolMarker;
using ecs_test::Position;
using ecs_test::Velocity;

// Holds the index of its own entity, so a loop can tell whether the component it was handed
// belongs to the entity it was handed.
struct Serial {
    int id = 0;
};

class ViewTest : public ::testing::Test {
protected:
    Entity Make(float x, float dx) {
        const Entity e = world.NewEntity();
        world.Set<Position>(e, x);
        world.Set<Velocity>(e, dx);
        world.Set<Serial>(e, static_cast<int>(e.index));
        return e;
    }
    World world;
};

TEST_F(ViewTest, YieldsEachEntityWithItsComponentsInDeclaredOrder) {
    const Entity a = Make(1, 10);
    const Entity b = Make(2, 20);
    const Entity pooled = Make(3, 30);
    world.Set<InPoolMarker>(pooled);
    // Declared in another order than the filter keeps its types in.
    auto view = world.GetView<With<Velocity, Serial, Position>, Without<InPoolMarker>>();
    std::vector<Entity> seen;
    for (auto [entity, velocity, name, position] : view.Iterate()) {
        seen.push_back(entity);
        EXPECT_EQ(name.id, static_cast<int>(entity.index));
        position.x += velocity.dx;
    }
    EXPECT_THAT(seen, ElementsAre(a, b));
    EXPECT_EQ(world.Get<Position>(a).x, 11);
    EXPECT_EQ(world.Get<Position>(b).x, 22);
    EXPECT_EQ(world.Get<Position>(pooled).x, 3);
    // The order of the types does not make a new filter: both spellings lead to the same object.
    EXPECT_EQ(&view.GetFilter(), &(world.GetFilter<With<Position, Velocity, Serial>, Without<InPoolMarker>>()));
}

// While a is visited, b gets the marker and drops out, a is destroyed, and a new entity joins. The
// loop goes on to c and stops there, because the newcomer lies beyond the entries it set out to
// visit.
TEST_F(ViewTest, ALoopSkipsLeaversAndNotNewcomersAndDropsGapsAfter) {
    const Entity a = Make(1, 0);
    const Entity b = Make(2, 0);
    const Entity c = Make(3, 0);
    auto view = world.GetView<With<Position>, Without<InPoolMarker>>();
    std::vector<Entity> seen;
    Entity added;
    view.Each([&](Entity entity, Position&) {
        seen.push_back(entity);
        if (entity == a) {
            world.Set<InPoolMarker>(b);
            world.DestroyEntity(a);  // the entry being visited
            added = Make(4, 0);
        }
    });
    EXPECT_THAT(seen, ElementsAre(a, c));
    // Four entries minus the gaps of a and b leave c and the newcomer, still in that order.
    EXPECT_EQ(view.GetFilter().Count(), 2);
    seen.clear();
    for (auto [entity, position] : view.Iterate()) seen.push_back(entity);
    EXPECT_THAT(seen, ElementsAre(c, added));
}

TEST_F(ViewTest, AnEmptyFilterLoopsNotAtAllAndATypeItLacksIsRefused) {
    auto view = world.GetView<With<Position, Velocity>>();
    EXPECT_TRUE(view.IsEmpty());
    int visits = 0;
    view.Each([&](Entity, Position&, Velocity&) { ++visits; });
    EXPECT_EQ(visits, 0);
    // The filter guarantees a Position but no Serial, so the view is refused when it is made, not
    // at the first visit.
    EXPECT_THROW(View<Serial>(world.GetFilter<With<Position>>()), std::logic_error);
}

// Half the entities destroyed and remade: every survivor and newcomer is
// visited once, with its own values.
TEST_F(ViewTest, ChurnLeavesEveryEntityVisitedOnceWithItsValues) {
    std::vector<Entity> entities;
    for (int i = 0; i < 2000; ++i) entities.push_back(Make(static_cast<float>(i), 1));
    auto view = world.GetView<With<Position, Serial>>();
    for (std::size_t i = 0; i < entities.size(); i += 2) world.DestroyEntity(entities[i]);
    for (std::size_t i = 0; i < entities.size(); i += 2) entities[i] = Make(-1, 1);
    // Indexed by entity index, not by position in the list. Even if no index were reused, 2000
    // first entities and 1000 remade ones would fit in the 4000 slots.
    std::vector<int> visits(world.EntityCount() * 2, 0);
    for (auto [entity, position, name] : view.Iterate()) {
        ++visits[entity.index];
        EXPECT_EQ(name.id, static_cast<int>(entity.index));
        EXPECT_EQ(position.x, world.Get<Position>(entity).x);
    }
    for (const Entity e : entities) EXPECT_EQ(visits[e.index], 1);
    EXPECT_EQ(view.GetFilter().Count(), 2000);
}

TEST_F(ViewTest, AScatteredListIsWalkedLikeAnOrderedOne) {
    std::vector<Entity> entities;
    for (int i = 0; i < 320000; ++i) entities.push_back(Make(static_cast<float>(i), 1));
    auto view = world.GetView<With<Position, Serial>>();
    EXPECT_FALSE(view.GetFilter().IsScattered());
    // Removals outside a loop move the last entries into the gaps.
    for (std::size_t i = 0; i < entities.size(); i += 3) world.DestroyEntity(entities[i]);
    // Every third entity is gone, and entries from the end now stand among earlier ones.
    EXPECT_TRUE(view.GetFilter().IsScattered());
    std::vector<int> walked, ranged;
    view.Each([&](Entity, Position& position, Serial& name) {
        // Positions start at 0, so the low ones reach the 1000 checked in the next loop only if
        // this write went to the stored value.
        position.x += 1000;  // the references are the values themselves
        walked.push_back(name.id);
    });
    for (auto [entity, position, name] : view.Iterate()) {
        EXPECT_GE(position.x, 1000) << entity.index;
        ranged.push_back(name.id);
    }
    EXPECT_EQ(walked, ranged);
    EXPECT_EQ(static_cast<int>(walked.size()), view.GetFilter().Count());
    // Emptied, it is in order again.
    for (std::size_t i = 0; i < entities.size(); ++i) {
        if (i % 3 != 0) world.DestroyEntity(entities[i]);
    }
    EXPECT_FALSE(view.GetFilter().IsScattered());
}

}  // namespace
}  // namespace zorvic::platform
