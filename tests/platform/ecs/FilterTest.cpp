#include "platform/ecs/Filter.h"

#include <gmock/gmock.h>

#include <vector>

#include "platform/ecs/EcsTestComponents.h"

namespace zorvic::platform {
namespace {

using ::testing::ElementsAre;

using ecs_test::InPoolMarker;
using ecs_test::Position;
using ecs_test::Velocity;

class FilterTest : public ::testing::Test {
protected:
    Entity Make(bool velocity, bool pooled) {
        const Entity e = world.NewEntity();
        world.Set<Position>(e, static_cast<float>(e.index));
        if (velocity) world.Set<Velocity>(e, 1.0f);
        if (pooled) world.Set<InPoolMarker>(e);
        return e;
    }

    std::vector<Entity> Entries(Filter& filter) {
        std::vector<Entity> out;
        for (Entity e : filter.Iterate()) out.push_back(e);
        return out;
    }

    World world;
};

TEST_F(FilterTest, SelectsRequiredAndLeavesOutExcluded) {
    const Entity moving = Make(true, false);
    Make(false, false);
    const Entity pooled = Make(true, true);
    Filter& filter = world.GetFilter<With<Position, Velocity>, Without<InPoolMarker>>();
    EXPECT_THAT(Entries(filter), ElementsAre(moving));
    EXPECT_EQ(&filter, &(world.GetFilter<With<Velocity, Position>, Without<InPoolMarker>>()));

    // Membership follows every change.
    world.Remove<InPoolMarker>(pooled);
    EXPECT_THAT(Entries(filter), ElementsAre(moving, pooled));
    world.Set<InPoolMarker>(moving);
    EXPECT_THAT(Entries(filter), ElementsAre(pooled));
    world.Remove<Velocity>(pooled);
    EXPECT_TRUE(filter.IsEmpty());
    world.Remove<InPoolMarker>(moving);
    world.DestroyEntity(moving);
    EXPECT_TRUE(filter.IsEmpty());
    EXPECT_EQ(world.GetFilter<With<Position>>().Count(), 2);
}

// Readers that keep what they worked out from the entries watch the count of
// changes: it moves with every entity that comes or goes, also inside a lock,
// and with a required value set anew over the old one; it stands still for
// values changed in place, markers set again and entities it does not list.
TEST_F(FilterTest, ChangesMoveWithEveryEntityThatComesOrGoes) {
    Filter& filter = world.GetFilter<With<Position, Velocity>, Without<InPoolMarker>>();
    std::uint64_t seen = filter.Changes();
    const auto moved = [&] {
        const bool changed = filter.Changes() != seen;
        seen = filter.Changes();
        return changed;
    };
    const Entity a = Make(true, false);
    EXPECT_TRUE(moved());
    Make(false, false);
    world.Get<Position>(a).x = 9;
    EXPECT_FALSE(moved());
    world.Set<Velocity>(a, 2.0f);  // already there: a reader may have kept what the old value said
    EXPECT_TRUE(moved());
    world.Set<Velocity>(world.NewEntity(), 1.0f);  // not listed
    EXPECT_FALSE(moved());
    world.Set<InPoolMarker>(a);
    EXPECT_TRUE(moved());
    world.Remove<InPoolMarker>(a);
    EXPECT_TRUE(moved());
    {
        const Filter::Lock lock(filter);
        world.DestroyEntity(a);
        EXPECT_TRUE(moved());
    }
    EXPECT_FALSE(moved());  // dropping the null entry as the lock goes is no change
    EXPECT_TRUE(filter.IsEmpty());
    // A marker holds no value: setting it again is nothing new.
    Filter& pooled = world.GetFilter<With<Position, InPoolMarker>>();
    const Entity b = Make(false, true);
    const std::uint64_t before = pooled.Changes();
    world.Set<InPoolMarker>(b);
    EXPECT_EQ(pooled.Changes(), before);
}

TEST_F(FilterTest, IndexAccessGivesEntitiesAndTheirComponents) {
    const Entity a = Make(true, false);
    const Entity b = Make(true, false);
    Filter& filter = world.GetFilter<With<Position, Velocity>>();
    ASSERT_EQ(filter.Count(), 2);
    EXPECT_EQ(filter.GetEntity(1), b);
    filter.Get<Velocity>(0).dx = 5;
    EXPECT_EQ(world.Get<Velocity>(a).dx, 5);
    EXPECT_EQ(filter.GetEntity(2), Entity::Null());
    EXPECT_EQ(filter.GetEntity(-1), Entity::Null());
    EXPECT_THROW(filter.Get<Velocity>(2), std::logic_error);
}

TEST_F(FilterTest, LockedLoopOverTheCountTakenBeforeSeesNeitherNewcomersNorShifts) {
    const Entity a = Make(true, false);
    const Entity b = Make(true, false);
    const Entity c = Make(true, false);
    Filter& filter = world.GetFilter<With<Position, Velocity>>();

    std::vector<Entity> visited;
    Entity added;
    {
        auto lock = filter.Locked();
        const int count = filter.Count();
        for (int i = 0; i < count; ++i) {
            const Entity e = filter.GetEntity(i);
            if (e.IsNull()) continue;
            visited.push_back(e);
            if (e == a) {
                world.DestroyEntity(b);  // ahead of the loop: skipped, not shifted into
                added = Make(true, false);
            }
        }
        EXPECT_EQ(filter.Count(), 4);  // a, gap, c, newcomer until the lock goes
    }
    EXPECT_THAT(visited, ElementsAre(a, c));
    EXPECT_THAT(Entries(filter), ElementsAre(a, c, added));
}

TEST_F(FilterTest, AnEntityThatLeavesAndComesBackDuringALockIsListedOnce) {
    const Entity a = Make(true, false);
    Filter& filter = world.GetFilter<With<Position>, Without<InPoolMarker>>();
    {
        auto lock = filter.Locked();
        world.Set<InPoolMarker>(a);
        world.Remove<InPoolMarker>(a);
        EXPECT_EQ(filter.GetEntity(0), Entity::Null());
        EXPECT_EQ(filter.GetEntity(1), a);
    }
    EXPECT_THAT(Entries(filter), ElementsAre(a));
    EXPECT_TRUE(filter.Contains(a));
}

// The game's runs depend on this order (which target is met first), so a
// change to it changes every sim summary.
TEST_F(FilterTest, UnlockedRemovalMovesTheLastEntryIntoTheGap) {
    std::vector<Entity> made;
    for (int i = 0; i < 5; ++i) made.push_back(Make(true, false));
    Filter& filter = world.GetFilter<With<Velocity>>();
    world.Remove<Velocity>(made[0]);
    world.DestroyEntity(made[2]);
    EXPECT_FALSE(filter.IsEmpty());
    EXPECT_EQ(filter.Count(), 3);
    EXPECT_EQ(filter.GetEntity(0), made[4]);
    EXPECT_EQ(filter.Get<Position>(1).x, static_cast<float>(made[1].index));
    EXPECT_THAT(Entries(filter), ElementsAre(made[4], made[1], made[3]));
    EXPECT_TRUE(filter.Contains(made[4]));
    EXPECT_FALSE(filter.Contains(made[2]));
    // The last entry leaving just goes; a newcomer goes last.
    world.Remove<Velocity>(made[3]);
    const Entity added = Make(true, false);
    EXPECT_THAT(Entries(filter), ElementsAre(made[4], made[1], added));
}

// A reader keeping its own list of entries finds them again by entity.
TEST_F(FilterTest, IndexOfFollowsMovesAndKnowsStaleHandles) {
    std::vector<Entity> made;
    for (int i = 0; i < 4; ++i) made.push_back(Make(true, false));
    Filter& filter = world.GetFilter<With<Velocity>, Without<InPoolMarker>>();
    EXPECT_EQ(filter.IndexOf(made[2]), 2);
    {
        auto lock = filter.Locked();
        world.DestroyEntity(made[1]);
        EXPECT_EQ(filter.IndexOf(made[1]), -1);
        EXPECT_EQ(filter.IndexOf(made[2]), 2);  // nothing shifts inside a lock
    }
    EXPECT_EQ(filter.IndexOf(made[2]), 1);  // the gap closed, keeping the order
    world.Remove<Velocity>(made[0]);        // outside a lock the last takes its place
    EXPECT_EQ(filter.IndexOf(made[3]), 0);
    world.Set<InPoolMarker>(made[3]);
    world.Remove<InPoolMarker>(made[3]);
    EXPECT_EQ(filter.IndexOf(made[3]), 1);  // back, and last
    // A stale handle on a reused index is not its successor.
    world.DestroyEntity(made[3]);
    const Entity reused = Make(true, false);
    ASSERT_EQ(reused.index, made[3].index);
    EXPECT_EQ(filter.IndexOf(made[3]), -1);
    EXPECT_EQ(filter.IndexOf(reused), 1);
}

// A marker set and taken away over and over, with nobody reading the filter
// it leaves by index in between, must not grow that filter without end.
TEST_F(FilterTest, MarkerChurnWithoutReadsKeepsTheListBounded) {
    std::vector<Entity> made;
    for (int i = 0; i < 100; ++i) made.push_back(Make(true, false));
    Filter& filter = world.GetFilter<With<Position>, Without<InPoolMarker>>();
    for (int round = 0; round < 50; ++round) {
        for (const Entity e : made) {
            world.Set<InPoolMarker>(e);
            world.Remove<InPoolMarker>(e);
        }
    }
    // Inside a lock the count includes the gaps not dropped yet.
    auto lock = filter.Locked();
    EXPECT_LE(filter.Count(), 200);
    EXPECT_THAT(Entries(filter), ::testing::SizeIs(100));
}

TEST_F(FilterTest, FilterMadeLaterFindsExistingEntitiesInEntityOrder) {
    std::vector<Entity> made;
    for (int i = 0; i < 5; ++i) made.push_back(Make(i % 2 == 0, false));
    Filter& filter = world.GetFilter<With<Velocity, Position>>();
    EXPECT_THAT(Entries(filter), ElementsAre(made[0], made[2], made[4]));
}

}  // namespace
}  // namespace zorvic::platform
