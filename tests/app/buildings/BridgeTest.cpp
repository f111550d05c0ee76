// A bridge closes the way into the next zone until it is built; built, the
// way opens at once for the navigation agents, without a restart.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "BuildingWorld.h"
#include "buildings/Bridge.h"
#include "buildings/BuildWindow.h"
#include "platform/navigation/NavigationWorld.h"

namespace zorvic::buildings {
namespace {

using economy::ResourceType;
using platform::NavPathStatus;
using platform::Service;
using platform::Vector3;

const Vector3 kBridge{0, 0, 10};
const Vector3 kHere{0, 0, 4};
const Vector3 kOverThere{0, 0, 18};

class BridgeTest : public testing::BuildingWorld {
protected:
    BridgeTest() {
        // A wall across the world with one gap, where the bridge stands.
        WriteNavigation(
            {{"origin", {-32, -32}},
             {"cellSize", 0.5},
             {"width", 128},
             {"height", 128},
             {"blocked", {{{"rect", {-32, 9.5, -2.5, 10.5}}}, {{"rect", {2.5, 9.5, 32, 10.5}}}}}});
        WriteWorld({testing::BuildingEntry("Bridge", "Bridge to the Forest", kBridge,
                                           {{"handCost", {{"Stone", 30}}}, {"zoneId", 1}})});
    }

    Bridge& TheBridge() { return Building<Bridge>("Bridge"); }
    NavPathStatus PathAcross() {
        std::vector<Vector3> corners;
        return game->Navigation().FindPath(kHere, kOverThere, corners);
    }
    // Holds the stick towards the far side for some seconds.
    Vector3 WalkAcross(int seconds) {
        stick.y = 1;
        Frames(60 * seconds);
        stick.y = 0;
        return Hero().GetTransform().Position();
    }
};

TEST_F(BridgeTest, UnbuiltItBarsTheWayAndBuiltTheWayIsOpenAtOnce) {
    ASSERT_TRUE(Boot());
    EXPECT_EQ(TheBridge().zoneId, 1);
    ASSERT_NE(TheBridge().obstacle, nullptr);
    EXPECT_TRUE(TheBridge().obstacle->ActiveInHierarchy());
    EXPECT_EQ(PathAcross(), NavPathStatus::Partial);
    Hero().navMeshAgent->Warp(kHere);
    EXPECT_LT(WalkAcross(6).z, 9.0f);

    Give(ResourceType::Stone, 30);
    ASSERT_TRUE(TheBridge().TryUpgrade());
    EXPECT_FALSE(TheBridge().obstacle->ActiveInHierarchy());
    Frame();  // the grid follows at the next navigation step
    EXPECT_EQ(PathAcross(), NavPathStatus::Complete);
    Hero().navMeshAgent->Warp(kHere);
    EXPECT_GT(WalkAcross(8).z, 16.0f);
}

TEST_F(BridgeTest, BuiltItOpensNothingOnEntryAndLeavingClosesTheBuildWindow) {
    ASSERT_TRUE(Boot());
    Give(ResourceType::Stone, 30);
    PutHero(kBridge + Vector3(0, 0, -2.5f));
    Frame();
    ASSERT_TRUE(IsOpen(ui::WindowType::Build));
    ASSERT_TRUE(Service<BuildWindow>::Get().buildButton->Click());
    Frames(2);
    EXPECT_FALSE(IsOpen(ui::WindowType::Build));
    EXPECT_TRUE(TheBridge().IsBuilt());
    PutHero(kHere);
    Frame();
    EXPECT_TRUE(Hero().canMove);
}

TEST_F(BridgeTest, ABuiltBridgeIsOpenFromTheFirstFrameOfTheNextRun) {
    ASSERT_TRUE(Boot(true));
    Give(ResourceType::Stone, 30);
    ASSERT_TRUE(TheBridge().TryUpgrade());
    Shutdown();
    ASSERT_TRUE(Boot(true));
    EXPECT_FALSE(TheBridge().obstacle->ActiveInHierarchy());
    EXPECT_EQ(PathAcross(), NavPathStatus::Complete);
}

}  // namespace
}  // namespace zorvic::buildings
