/*
 * Records the calls that Systems makes on its members, in one shared log, and compares their
 * order. Start must reach each system once, before that system's first update.
 */
#include "platform/ecs/Systems.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "platform/ecs/World.h"

namespace zorvic::platform {
namespace {

using ::testing::ElementsAre;

// Destroying a system must not write to the log: the tests declare the log after the Systems, so
// it is gone first.
class Logged : public ISystem {
public:
    Logged(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    void Start(World&) override { log_.push_back(name_ + ".start"); }
    void Update(float) override { log_.push_back(name_); }

private:
    std::vector<std::string>& log_;
    std::string name_;
};

TEST(SystemsTest, StartOnceThenUpdateInOrderThenLateUpdate) {
    World world;
    Systems systems(world);
    std::vector<std::string> log;
    // Added first on purpose: its place at the end of each frame then comes from the late phase,
    // not from the order of adding.
    systems.AddLateUpdate(std::make_unique<Logged>(log, "camera"));
    systems.AddUpdate(std::make_unique<Logged>(log, "player"));
    systems.AddUpdate(std::make_unique<Logged>(log, "enemies"));
    systems.Start();
    // The second call must add no further start entries.
    systems.Start();
    for (int frame = 0; frame < 2; ++frame) {
        systems.Update(0.1f);
        systems.LateUpdate(0.1f);
    }
    EXPECT_THAT(log, ElementsAre("player.start", "enemies.start", "camera.start", "player", "enemies",
                                 "camera", "player", "enemies", "camera"));
    EXPECT_NE(systems.Find<Logged>(), nullptr);
}

TEST(SystemsTest, SystemAddedLaterStartsBeforeItsFirstUpdate) {
    World world;
    Systems systems(world);
    std::vector<std::string> log;
    systems.Start();
    systems.AddUpdate(std::make_unique<Logged>(log, "late"));
    systems.Update(0.1f);
    systems.Update(0.1f);
    EXPECT_THAT(log, ElementsAre("late.start", "late", "late"));
}

}  // namespace
}  // namespace zorvic::platform
