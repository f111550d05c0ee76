// The campfire: it heals the hero standing at it by a tenth of the hero's
// health at the moment of entering, and goes out burnTime seconds after it
// was lit on the wall clock, also across a restart.
#include <gtest/gtest.h>

#include "BuildingWorld.h"
#include "buildings/BuildWindow.h"
#include "buildings/BuildingCompletedMarker.h"
#include "buildings/Campfire.h"
#include "buildings/UpdateCostViewMarker.h"
#include "stats/StatModifier.h"

namespace zorvic::buildings {
namespace {

using economy::ResourceType;
using platform::Service;
using platform::Vector3;
using stats::StatType;

const Vector3 kFire{6, 0, 0};
const Vector3 kAtFire{7.5f, 0, 0};
const Vector3 kAwayFromFire{-6, 0, 0};

class CampfireTest : public testing::BuildingWorld {
protected:
    CampfireTest() {
        WriteWorld({testing::BuildingEntry("Campfire", "Campfire", kFire, {{"burnTime", 600}})});
    }

    Campfire& Fire() { return Building<Campfire>("Campfire"); }
    float Regen() { return Hero().Stat(StatType::Regen); }
};

TEST_F(CampfireTest, ItsBonusFollowsTheHerosHealthWhenEnteringAndGoesOnLeaving) {
    ASSERT_TRUE(Boot());
    Give(ResourceType::Wood, 15);
    ASSERT_TRUE(Fire().TryUpgrade());
    const float base = Regen();

    // Stronger after the fire was lit: the bonus is worth the health of now.
    stats::StatModifier more("test", StatType::Health, 50, stats::StatModType::Flat);
    Hero().playerStats[StatType::Health].AddModifier(more);
    const float health = Hero().Stat(StatType::Health);
    PutHero(kAtFire);
    EXPECT_FALSE(Hero().canMove);
    EXPECT_FLOAT_EQ(Regen(), base + 0.1f * health);
    PutHero(kAwayFromFire);
    EXPECT_FLOAT_EQ(Regen(), base);
    EXPECT_TRUE(Hero().canMove);
    Hero().playerStats[StatType::Health].RemoveModifier(more);
}

TEST_F(CampfireTest, LightingItWhileStandingThereHealsAtOnce) {
    ASSERT_TRUE(Boot());
    const float base = Regen();
    Give(ResourceType::Wood, 15);
    PutHero(kAtFire);
    EXPECT_FLOAT_EQ(Regen(), base);  // unbuilt: only the build window
    ASSERT_TRUE(Service<BuildWindow>::Get().buildButton->Click());
    Frame();
    EXPECT_FLOAT_EQ(Regen(), base + 0.1f * Hero().Stat(StatType::Health));
}

TEST_F(CampfireTest, GoesOutAtTheFirstFrameAtOrAfterItsBurnTimeAlsoAcrossARestart) {
    ASSERT_TRUE(Boot(true));
    const std::int64_t litAt = clock.UtcSeconds();
    Give(ResourceType::Wood, 15);
    ASSERT_TRUE(Fire().TryUpgrade());
    EXPECT_EQ(Fire().buildTime.Value(), litAt);
    Shutdown();

    // Back a second before it is due: still burning.
    clock.Set(litAt + 600 - 3);
    ASSERT_TRUE(Boot(true));
    ASSERT_LT(clock.UtcSeconds(), litAt + 600);
    EXPECT_TRUE(Fire().IsBuilt());
    PutHero(kAtFire);
    const float healed = Regen();
    while (clock.UtcSeconds() < litAt + 600) {
        EXPECT_TRUE(Fire().IsBuilt());
        Frame();
    }
    Frame();
    EXPECT_FALSE(Fire().IsBuilt());
    EXPECT_LT(Regen(), healed);
    // Unbuilt again: its price, its marker and the build window for the hero standing there.
    EXPECT_TRUE(Fire().costObject->ActiveInHierarchy());
    EXPECT_TRUE(Fire().HasMarker());
    EXPECT_TRUE(World().Has<buildings::UpdateCostViewMarker>(Fire().entity));
    EXPECT_FALSE(World().Has<buildings::BuildingCompletedMarker>(Fire().entity));
    Frames(2);
    EXPECT_TRUE(IsOpen(ui::WindowType::Build));
    // And it lights again for the full price.
    Give(ResourceType::Wood, 15);
    EXPECT_TRUE(Fire().TryUpgrade());
    EXPECT_FLOAT_EQ(Wallet()[ResourceType::Wood], 0);
}

TEST_F(CampfireTest, AFireLongOutBeforeAStartIsOutOnItsFirstFrame) {
    ASSERT_TRUE(Boot(true));
    Give(ResourceType::Wood, 15);
    ASSERT_TRUE(Fire().TryUpgrade());
    Shutdown();
    clock.Advance(3 * 3600);
    ASSERT_TRUE(Boot(true));
    EXPECT_FALSE(Fire().IsBuilt());
    EXPECT_TRUE(Fire().lockedState->ActiveInHierarchy());
}

}  // namespace
}  // namespace zorvic::buildings
