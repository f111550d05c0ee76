// A kill counts once: the counter, the group, the experience and the rewards,
// whether the death state or EnemyDestroySystem sees the dead enemy first.
#include <gtest/gtest.h>

#include "EnemyWorldTest.h"
#include "combat/DisabledTargetMarker.h"
#include "core/InPoolMarker.h"
#include "economy/ResourcesData.h"
#include "platform/ecs/ISystem.h"
#include "platform/ecs/World.h"
#include "platform/scene/SystemRegistry.h"
#include "stats/StatModifier.h"

namespace zorvic::enemies {
namespace {

using platform::Vector3;
using stats::StatType;

// Lands a blow when asked, between EnemyBehaviourSystem and EnemyDestroySystem
// (as a projectile or an effect later in the frame would).
class StrikeSystem : public platform::ISystem {
public:
    static inline Enemy* target = nullptr;
    static inline float damage = 0;
    void Start(platform::World&) override {}
    void Update(float) override {
        if (target && damage > 0) target->ApplyDamage(damage, combat::DamageType::Range);
        damage = 0;
    }
};

class EnemyKillsTest : public testing::EnemyWorldTest {
protected:
    EnemyKillsTest() {
        registerSystems = [](platform::SystemRegistry& systems) { systems.Register<StrikeSystem>("StrikeSystem"); };
    }
    ~EnemyKillsTest() override { StrikeSystem::target = nullptr; }

    Enemy& Wolf() {
        Start(Scene(Json::array({Spawner("Wolves", "Wolf", Vector3(0, 0, 12),
                                         {{"amount", 2},
                                          {"zoneId", 2},
                                          {"enemyStats", {{"maxHealth", 30}, {"expReward", 7}}},
                                          {"lootResources", {{"Gold", 10}}}}),
                                 Json{{"name", "ItemHelper"}, {"behaviours", {{{"type", "ItemHelper"}}}}}}),
                    Vector3(0), false, {"StrikeSystem"}));
        Frames(3);
        Hero().currentHealth.SetValue(20);
        Hero().playerStats[StatType::HealthPerKill].AddModifier(perKill);
        Hero().playerStats[StatType::HealthPerMine].AddModifier(perMine);
        return First("Wolves");
    }
    float Gold() { return Hero().resourcesData[economy::ResourceType::Gold]; }

    // The booked kill and its rewards, once each.
    void ExpectBookedOnce(Enemy& wolf, float heal) {
        EXPECT_EQ(Data().killedWolfs.Value(), 1);
        EXPECT_EQ(SpawnerNamed("Wolves").countEnemies.Value(), 1);
        EXPECT_EQ(SpawnerNamed("Wolves").spawnedEnemies.size(), 1u);
        EXPECT_FLOAT_EQ(Hero().exp.Value(), 7);
        EXPECT_FLOAT_EQ(Hero().currentHealth.Value(), 20 + heal);
        // The zone's all-time counter of the kill-count item drop.
        EXPECT_EQ(store.GetInt("enemy_2", 0), 1);
        (void)wolf;
    }

    stats::StatModifier perKill{"test", StatType::HealthPerKill, 3, stats::StatModType::Flat};
    stats::StatModifier perMine{"test", StatType::HealthPerMine, 1, stats::StatModType::Flat};
};

TEST_F(EnemyKillsTest, AKillSeenFirstByTheDeathStateIsBookedThereAlone) {
    Enemy& wolf = Wolf();
    // Before the systems: the behaviour system sees it dead this frame.
    wolf.stats.currentHealth = 0;
    Frames(1);
    EXPECT_EQ(StateOf(wolf), StateType::Death);
    ExpectBookedOnce(wolf, 3);
    EXPECT_TRUE(engine->world.Has<combat::DisabledTargetMarker>(wolf.entity));
    Seconds(0.6);
    EXPECT_FLOAT_EQ(Gold(), 10);
    Seconds(3);
    ExpectBookedOnce(wolf, 3);
    EXPECT_FLOAT_EQ(Gold(), 10);
    EXPECT_TRUE(engine->world.Has<core::InPoolMarker>(wolf.entity));
}

TEST_F(EnemyKillsTest, AKillSeenFirstByTheDestroySystemIsNotBookedAgainByTheDeathState) {
    Enemy& wolf = Wolf();
    StrikeSystem::target = &wolf;
    StrikeSystem::damage = 1000;
    Frames(1);
    // The destroy system booked it, with its HealthPerMine heal (and the
    // blow's own for the overkill); the machine has not moved yet.
    EXPECT_NE(StateOf(wolf), StateType::Death);
    ExpectBookedOnce(wolf, 2);
    EXPECT_TRUE(engine->world.Has<combat::DisabledTargetMarker>(wolf.entity));
    EXPECT_FLOAT_EQ(Gold(), 0);

    Frames(1);
    EXPECT_EQ(StateOf(wolf), StateType::Death);
    ExpectBookedOnce(wolf, 2);
    Seconds(0.6);
    EXPECT_FLOAT_EQ(Gold(), 10) << "the rewards still come from the death state, once";
    Seconds(3);
    ExpectBookedOnce(wolf, 2);
    EXPECT_FLOAT_EQ(Gold(), 10);
}

TEST_F(EnemyKillsTest, ARespawnedEnemyIsBookedAgainWhenKilledAgain) {
    Enemy& wolf = Wolf();
    Enemy& other = *Members("Wolves")[1];
    wolf.stats.currentHealth = 0;
    other.stats.currentHealth = 0;
    Seconds(3);
    EXPECT_EQ(Data().killedWolfs.Value(), 2);
    clock.Advance(61);
    Frames(3);
    ASSERT_EQ(Members("Wolves").size(), 2u);
    for (Enemy* member : Members("Wolves")) {
        EXPECT_FALSE(member->killBooked);
        member->stats.currentHealth = 0;
    }
    Frames(1);
    EXPECT_EQ(Data().killedWolfs.Value(), 4);
}

}  // namespace
}  // namespace zorvic::enemies
