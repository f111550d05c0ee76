#include "core/ProcessSystem.h"

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <random>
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

class Wakeable : public Logged {
public:
    using Logged::Logged;
    void Rest() { SetResting(true); }
    void Wake() { SetResting(false); }
};

// A processable set anew on an entity that has one (World::Set over the
// component) is ticked from then on, and is heard when it wakes, whether the
// one it replaced was awake or resting.
TEST(ProcessSystemTest, AProcessableSetOverAnotherIsTickedAndHeard) {
    platform::World world;
    ProcessSystem system;
    system.Start(world);
    std::vector<int> log;
    Wakeable first(log, 1), second(log, 2), third(log, 3);
    const platform::Entity entity = world.NewEntity();
    world.Set<ProcessableComponent>(entity, &first);
    system.Update(0.016f);
    world.Set<ProcessableComponent>(entity, &second);  // over an awake one
    system.Update(0.016f);
    second.Rest();
    system.Update(0.016f);
    second.Wake();
    system.Update(0.016f);
    EXPECT_THAT(log, ElementsAre(1, 2, 2));
    second.Rest();
    system.Update(0.016f);
    world.Set<ProcessableComponent>(entity, &third);  // over a resting one
    log.clear();
    system.Update(0.016f);
    third.Rest();
    system.Update(0.016f);
    third.Wake();
    system.Update(0.016f);
    EXPECT_THAT(log, ElementsAre(3, 3));
}

// Woken by one called before it, a resting processable still gets its turn
// this frame; woken by one called after it, it waits for the next.
TEST(ProcessSystemTest, AProcessableWokenDuringTheLoopKeepsItsTurn) {
    platform::World world;
    ProcessSystem system;
    system.Start(world);
    std::vector<int> log;
    Wakeable first(log, 1), middle(log, 2), last(log, 3);
    for (IProcessable* p : {static_cast<IProcessable*>(&first), static_cast<IProcessable*>(&middle),
                            static_cast<IProcessable*>(&last)}) {
        world.Set<ProcessableComponent>(world.NewEntity(), p);
    }
    system.Update(0.016f);
    middle.Rest();
    last.Rest();
    system.Update(0.016f);
    first.during = [&] { middle.Wake(); };
    middle.during = [&] { middle.Rest(); };
    log.clear();
    system.Update(0.016f);
    EXPECT_THAT(log, ElementsAre(1, 2));
    first.during = nullptr;
    middle.during = [&] {
        first.Rest();
        first.Wake();  // its turn has passed
        middle.Rest();
    };
    middle.Wake();
    log.clear();
    system.Update(0.016f);
    EXPECT_THAT(log, ElementsAre(1, 2));
    log.clear();
    system.Update(0.016f);
    EXPECT_THAT(log, ElementsAre(1));
}

// Against a walk over the whole list, with processables that rest, wake one
// another, come and go inside and outside the loop: every frame must call the
// same ones in the same order.
class Sandbox {
public:
    // The filter is there before the entities, in both worlds.
    explicit Sandbox(unsigned seed) : random_(seed), all_(world.GetView<platform::With<ProcessableComponent>>()) {
        for (int i = 0; i < 24; ++i) Make();
    }

    void Frame(bool walkAll, ProcessSystem& system) {
        // Outside the loop: a removal here moves the last entry into the gap.
        Act(false);
        if (walkAll) {
            all_.Each([](platform::Entity, ProcessableComponent& component) {
                    if (component.processable && !component.processable->IsResting())
                        component.processable->Process(0.016f);
                });
        } else {
            system.Update(0.016f);
        }
    }

    platform::World world;
    std::vector<int> log;

private:
    class Actor : public IProcessable {
    public:
        Actor(Sandbox& sandbox, int id) : sandbox_(sandbox), id_(id) {}
        void Process(float) override {
            sandbox_.log.push_back(id_);
            // Twice, so that one may rest and wake within its own turn.
            sandbox_.Act(true);
            sandbox_.Act(true);
        }
        void Rest() { SetResting(true); }
        void Wake() { SetResting(false); }
        platform::Entity entity;

    private:
        Sandbox& sandbox_;
        int id_;
    };

    void Make() {
        auto actor = std::make_unique<Actor>(*this, static_cast<int>(actors_.size()));
        actor->entity = world.NewEntity();
        world.Set<ProcessableComponent>(actor->entity, actor.get());
        actors_.push_back(std::move(actor));
    }

    Actor& Any() { return *actors_[std::uniform_int_distribution<std::size_t>(0, actors_.size() - 1)(random_)]; }

    void Act(bool self) {
        const int roll = std::uniform_int_distribution<int>(0, 19)(random_);
        Actor& other = Any();
        switch (roll) {
            case 0:
            case 1:
            case 2:
            case 3: other.Wake(); break;
            case 4:
            case 5: other.Rest(); break;
            case 6: world.DestroyEntity(other.entity); break;
            case 7:
                if (actors_.size() < 64) Make();
                break;
            case 8:  // leaves and comes back: it goes last
                if (world.IsAlive(other.entity)) {
                    world.Remove<ProcessableComponent>(other.entity);
                    world.Set<ProcessableComponent>(other.entity, &other);
                }
                break;
            default:
                if (self && roll < 14) log.push_back(-1);
                break;
        }
    }

    std::mt19937 random_;
    platform::View<ProcessableComponent> all_;
    std::vector<std::unique_ptr<Actor>> actors_;
};

TEST(ProcessSystemTest, CallsTheSameProcessablesInTheSameOrderAsAWalkOverAll) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        Sandbox walked(seed), skipped(seed);
        ProcessSystem unused, system;
        system.Start(skipped.world);
        for (int frame = 0; frame < 150; ++frame) {
            walked.Frame(true, unused);
            skipped.Frame(false, system);
            ASSERT_EQ(walked.log, skipped.log) << "seed " << seed << ", frame " << frame;
        }
    }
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
