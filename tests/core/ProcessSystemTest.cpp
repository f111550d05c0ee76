#include "core/ProcessSystem.h"

#include <gmock/gmock.h>

#include <functional>
#include <vector>

#include "core/CoreEngineTest.h"
#include "core/DiffProcessSystem.h"
#include "core/DiffProcessableComponent.h"
#include "core/IDiffProcessable.h"
#include "core/ProcessableComponent.h"
#include "core/Savable.h"

namespace zorvic::core {
namespace {

using ::testing::ElementsAre;

class Logged : public IProcessable {
public:
    Logged(std::vector<int>& log, int id) : log_(log), id_(id) {}
    std::function<void()> during;
    void Process(float) override {
        log_.push_back(id_);
        if (during) during();
    }

private:
    std::vector<int>& log_;
    int id_;
};

TEST(ProcessSystemTest, LoopRunsOverTheCountTakenBeforeIt) {
    platform::World world;
    ProcessSystem system;
    system.Start(world);
    std::vector<int> log;
    Logged a(log, 1), b(log, 2), c(log, 3), added(log, 4);
    const auto make = [&](IProcessable& p) {
        const platform::Entity e = world.NewEntity();
        world.Set<ProcessableComponent>(e, &p);
        return e;
    };
    make(a);
    const platform::Entity eb = make(b);
    make(c);
    // The first one adds a processable and removes the second.
    a.during = [&] {
        make(added);
        world.DestroyEntity(eb);
        a.during = nullptr;
    };
    system.Update(0.016f);
    EXPECT_THAT(log, ElementsAre(1, 3));  // the newcomer waits, the removed one is not called
    log.clear();
    system.Update(0.016f);
    EXPECT_THAT(log, ElementsAre(1, 3, 4));
}

// Rests after its third frame until woken.
class Sleeper : public IProcessable {
public:
    int frames = 0;
    void Process(float) override {
        if (++frames % 3 == 0) SetResting(true);
    }
    void Wake() { SetResting(false); }
};

TEST(ProcessSystemTest, ARestingProcessableIsPassedByUntilItWakes) {
    platform::World world;
    ProcessSystem system;
    system.Start(world);
    std::vector<int> log;
    Logged before(log, 1), after(log, 2);
    Sleeper sleeper;
    world.Set<ProcessableComponent>(world.NewEntity(), &before);
    world.Set<ProcessableComponent>(world.NewEntity(), &sleeper);
    world.Set<ProcessableComponent>(world.NewEntity(), &after);
    for (int i = 0; i < 5; ++i) system.Update(0.016f);
    EXPECT_EQ(sleeper.frames, 3);
    EXPECT_TRUE(sleeper.IsResting());
    sleeper.Wake();
    log.clear();
    system.Update(0.016f);
    EXPECT_EQ(sleeper.frames, 4);
    EXPECT_THAT(log, ElementsAre(1, 2));  // the others keep their turns around it
}

// A producer that keeps a saved stamp and catches up from it, as mines do.
class Producer : public IDiffProcessable {
public:
    SavableLong stamp{"test_stamp"};
    std::int64_t produced = 0;
    std::vector<std::int64_t> seen;
    void Process(std::int64_t totalSeconds) override {
        seen.push_back(totalSeconds);
        if (stamp.Value() == 0) stamp.SetValue(totalSeconds);
        produced += totalSeconds - stamp.Value();
        stamp.SetValue(totalSeconds);
    }
};

class DiffProcessSystemTest : public testing::GameTest {};

TEST_F(DiffProcessSystemTest, FirstFrameAfterAClosedPeriodCatchesUpOnAllOfIt) {
    const std::int64_t closedAt = clock.UtcSeconds();
    {
        Producer before;
        before.stamp.SetValue(closedAt);
    }
    // The game was closed for three hours.
    clock.Set(closedAt + 3 * 3600);
    platform::World world;
    DiffProcessSystem system;
    system.Start(world);
    Producer producer;
    world.Set<DiffProcessableComponent>(world.NewEntity(), &producer);
    system.Update(0.016f);
    EXPECT_THAT(producer.seen, ElementsAre(closedAt + 3 * 3600));
    EXPECT_EQ(producer.produced, 3 * 3600);
    clock.Advance(2.0);
    system.Update(0.016f);
    EXPECT_EQ(producer.produced, 3 * 3600 + 2);
    EXPECT_EQ(store.GetString("test_stamp", ""), std::to_string(closedAt + 3 * 3600 + 2));
}

}  // namespace
}  // namespace zorvic::core
