// Effects on real enemies and from them: a stun idles the enemy's state
// machine and freezes its animation, the effects wait while it is at full
// health and go with its death, and an enemy's authored slow reaches the hero
// on its blows.
#include <gtest/gtest.h>

#include "EnemyWorldTest.h"
#include "combat/DisabledTargetMarker.h"
#include "effects/Bash.h"
#include "effects/BashEffect.h"
#include "effects/DebuffSystem.h"
#include "platform/scene/SystemRegistry.h"
#include "effects/Poison.h"
#include "effects/PoisonEffect.h"
#include "effects/StatEffect.h"
#include "platform/animation/Animator.h"
#include "stats/StatModifier.h"

namespace zorvic::enemies {
namespace {

using platform::Vector3;
using stats::StatType;

class EnemyEffectsTest : public testing::EnemyWorldTest {
protected:
    EnemyEffectsTest() {
        registerSystems = [](platform::SystemRegistry& systems) {
            systems.Register<effects::DebuffSystem>("DebuffSystem");
        };
    }
    Enemy& Wolf(Json stats, Vector3 at = Vector3(12, 0, 0)) {
        Start(Scene(Json::array({Spawner("Wolves", "Wolf", at, {{"enemyStats", stats}})}), Vector3(0), false,
                    {"DebuffSystem"}));
        Frames(2);
        return First("Wolves");
    }
};

TEST_F(EnemyEffectsTest, AStunIdlesTheEnemyFreezesItAndEndsOnTime) {
    Enemy& wolf = Wolf({{"maxHealth", 100}});
    wolf.ApplyDamage(10, combat::DamageType::Normal);  // hurt: its effects run
    stats::StatModifier always("test", StatType::Bash, 100, stats::StatModType::Flat);
    Hero().playerStats[StatType::Bash].AddModifier(always);
    effects::Bash bash;
    bash.SetAttacker(&Hero());
    bash.Process(effects::Bash::kCooldown);
    wolf.stateController->ChangeState(StateType::MoveToPlayer);
    bash.Apply(wolf);
    EXPECT_EQ(StateOf(wolf), StateType::Idle);
    EXPECT_TRUE(wolf.isBashed);
    ASSERT_NE(wolf.animator, nullptr);
    EXPECT_EQ(wolf.animator->speed, 0);
    Seconds(1.6);
    EXPECT_FALSE(wolf.isBashed);
    EXPECT_EQ(wolf.animator->speed, 1);
    EXPECT_FALSE(effects::FirstBuff<effects::BashEffect>(wolf));
}

TEST_F(EnemyEffectsTest, EffectsWaitAtFullHealthAndGoWithTheDeath) {
    Enemy& wolf = Wolf({{"maxHealth", 100}});
    effects::Poison poison;
    poison.damage = 10;
    poison.count = 3;
    poison.Apply(wolf);
    Seconds(2);
    EXPECT_FLOAT_EQ(wolf.stats.currentHealth, 100);  // at full health nothing ticks
    EXPECT_FLOAT_EQ(effects::FirstBuff<effects::PoisonEffect>(wolf)->duration, 6);
    wolf.ApplyDamage(5, combat::DamageType::Normal);
    Seconds(2.1);
    EXPECT_NEAR(wolf.stats.currentHealth, 75, 1);  // two ticks, a little regrowth
    poison.Apply(wolf);
    wolf.ApplyDamage(1000, combat::DamageType::Normal);
    Frames(3);
    EXPECT_TRUE(wolf.buffs.empty());
}

TEST_F(EnemyEffectsTest, TheKillingBlowsCarriersLeaveNothingOnTheDeadEnemy) {
    Enemy& wolf = Wolf({{"maxHealth", 100}});
    effects::Poison poison;
    poison.damage = 10;
    poison.count = 3;
    // The hero's hit: the damage first, then each carrier is offered.
    wolf.ApplyDamage(1000, combat::DamageType::Normal);
    poison.Apply(wolf);
    Frames(3);
    EXPECT_TRUE(wolf.buffs.empty());
    Seconds(3);
    EXPECT_TRUE(wolf.buffs.empty());
}

TEST_F(EnemyEffectsTest, ADeadHeroFreezesTheEffectsOnEnemiesToo) {
    Enemy& wolf = Wolf({{"maxHealth", 100}, {"healthRegen", 0}});
    effects::Poison poison;
    poison.damage = 10;
    poison.count = 3;
    poison.Apply(wolf);
    wolf.ApplyDamage(75, combat::DamageType::Normal);
    engine->world.Set<combat::DisabledTargetMarker>(Hero().entity);
    Seconds(4);
    EXPECT_FLOAT_EQ(wolf.stats.currentHealth, 25);
    EXPECT_EQ(StateOf(wolf), StateType::Idle);

    engine->world.Remove<combat::DisabledTargetMarker>(Hero().entity);
    Seconds(1.1);
    EXPECT_LT(wolf.stats.currentHealth, 25);  // the poison goes on where it stood
}

TEST_F(EnemyEffectsTest, AnEnemysSlowReachesTheHeroOnItsBlowsAndTheLaterOneHolds) {
    Enemy& wolf = Wolf({{"maxHealth", 100}, {"damage", 1}, {"attackSpeed", 2},
                        {"modifiers", Json::array({{{"type", "Slow"}, {"slowValue", 40}, {"duration", 3}}})}},
                       Vector3(1.5f, 0, 0));
    ASSERT_EQ(wolf.stats.modifiers.size(), 1u);
    const float speed = Hero().Stat(StatType::Speed);
    for (int i = 0; i < 600 && Hero().buffs.empty(); ++i) Frames(1);
    ASSERT_EQ(Hero().buffs.size(), 1u);
    EXPECT_FLOAT_EQ(Hero().Stat(StatType::Speed), speed * 0.6f);
    Seconds(2);  // more blows: still one slow, the latest one
    EXPECT_EQ(Hero().buffs.size(), 1u);
    EXPECT_GT(dynamic_cast<effects::ATimedEffect*>(Hero().buffs[0])->duration, 1.5f);
}

}  // namespace
}  // namespace zorvic::enemies
