// Things that fly: bolts that pass through everything but the hero (and the
// hero's own arrows, the other way round), shells that burst on their mark,
// homing missiles that give up on a hero more than 10 units away.
#include <gtest/gtest.h>

#include "EnemyWorldTest.h"
#include "enemies/projectiles/Arrow.h"
#include "enemies/projectiles/AutoTargetProjectile.h"
#include "enemies/projectiles/Projectile.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/scene/SceneManager.h"
#include "platform/triggers/TriggerZone.h"
#include "stats/StatModifier.h"

namespace zorvic::enemies {
namespace {

using platform::Vector3;

// Something in the way that takes hits (a tree, a crate) and has a collider.
class Target : public platform::Behaviour, public combat::IDamagable {
public:
    // Hits only add up and never remove the object, so an obstacle stays in the way and its total
    // tells whether it was struck.
    void ApplyDamage(float damage, combat::DamageType) override { taken += damage; }
    float taken = 0;
};

class ProjectilesTest : public testing::EnemyWorldTest {
protected:
    void SetUp() override {
        // The wolf group sits at z = 6, between the arrows' start at z = 10 and the hero at the
        // origin. The tiny aggression radius keeps a hero 6 units away out of the wolf's notice,
        // and 100 health makes its losses easy to read.
        Start(Scene(Json::array({Spawner("Wolves", "Wolf", Vector3(0, 0, 6),
                                         {{"enemyStats", {{"maxHealth", 100}, {"aggressionRadius", 0.1}}}})})));
        // The group must have spawned before a test calls First, which throws for a spawner
        // without members.
        Frames(2);
        PlaceHero(Vector3(0, 0, 0));
    }
    platform::SceneObject& Make(const std::string& name, Vector3 at) {
        return engine->scenes.Instantiate(name, at, platform::Quaternion(1, 0, 0, 0));
    }
    Target& Obstacle(Vector3 at) {
        platform::SceneObject& object = engine->scenes.GetActiveScene()->CreateObject("Crate");
        object.transform.SetPosition(at);
        auto& target = object.AddBehaviour<Target>();
        object.AddBehaviour<platform::TriggerCollider>().radius = 0.6f;
        return target;
    }
    // An arrow flying along -z from z = 10 at the hero's chest height; its
    // zone hears every collider, so only the arrow decides what it hits.
    Arrow& Shoot(ArrowMode mode, float damage) {
        platform::SceneObject& object = Make("enemies/Bolt", Vector3(0, 1, 10));
        object.GetBehaviour<platform::TriggerZone>()->SetTagFilter("");
        Arrow& arrow = *object.GetBehaviour<Arrow>();
        // The 12 is units per second. The 3 s of life then cover 36 units, so a flight does not
        // end by age before the checks unless a test shortens lifeTime afterwards.
        arrow.Init(mode, 12, damage, Vector3(0, 0, -1));
        arrow.lifeTime = 3;
        return arrow;
    }
};

TEST_F(ProjectilesTest, AnEnemyBoltPassesThroughEnemiesAndTreesAndStopsAtTheHero) {
    Enemy& wolf = First("Wolves");
    // Without a collider on the wolf, flying through it would prove nothing.
    ASSERT_NE(wolf.GetSceneObject().GetBehaviour<platform::TriggerCollider>(), nullptr);
    Target& tree = Obstacle(Vector3(0, 1, 3));
    // The arrow's object is destroyed on impact, so the test keeps a watch on its lifetime and no
    // reference to the arrow.
    const platform::LifetimeWatch arrow = Shoot(ArrowMode::Enemy, 7).GetSceneObject().lifetime.Watch();
    const float health = Hero().currentHealth.Value();
    // 45 frames at 12 units per second carry the arrow 9 units, from z = 10 to z = 1, past the
    // wolf and the tree. The next 18 frames add 3.6 units, enough to take it through the hero's
    // position.
    Seconds(0.75);
    EXPECT_EQ(wolf.stats.currentHealth, 100);
    EXPECT_EQ(tree.taken, 0);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(Hero().currentHealth.Value(), health - 7);
    EXPECT_FALSE(arrow.Alive());
}

TEST_F(ProjectilesTest, AnEnemyBoltThatMissesFliesOnUntilItsLifeEnds) {
    PlaceHero(Vector3(5, 0, 0));
    Arrow& arrow = Shoot(ArrowMode::Enemy, 7);
    arrow.lifeTime = 1.5f;
    const platform::LifetimeWatch alive = arrow.GetSceneObject().lifetime.Watch();
    // 84 frames make 1.4 s, just under the life of 1.5 s; 12 more make 1.6 s, just over it.
    Seconds(1.4);
    EXPECT_TRUE(alive.Alive());
    Seconds(0.2);
    EXPECT_FALSE(alive.Alive());
}

TEST_F(ProjectilesTest, TheHerosArrowPassesThroughTheHeroAndStopsAtTheFirstThingThatTakesHits) {
    First("Wolves").navMeshAgent->Warp(Vector3(6, 0, 6));  // out of the line
    PlaceHero(Vector3(0, 0, 8));
    Target& first = Obstacle(Vector3(0, 1, 4));
    Target& second = Obstacle(Vector3(0, 1, 2));
    const float health = Hero().currentHealth.Value();
    Shoot(ArrowMode::Player, 9);
    // In 1.5 s the arrow could cover 18 units, down to z = -8, so an untouched second crate means
    // the first one stopped it.
    Seconds(1.5);
    EXPECT_FLOAT_EQ(Hero().currentHealth.Value(), health);
    EXPECT_EQ(first.taken, 9);
    EXPECT_EQ(second.taken, 0);
}

TEST_F(ProjectilesTest, AShellExplodesOnItsMarkAndHurtsTheHeroOnlyWithinItsRadius) {
    for (const float heroX : {1.0f, 2.5f}) {
        SCOPED_TRACE(heroX);
        PlaceHero(Vector3(heroX, 0, 0));
        platform::SceneObject& mark = Make("enemies/ShellMark", Vector3(0, 0, 0));
        const platform::LifetimeWatch markAlive = mark.lifetime.Watch();
        Projectile& shell = *Make("enemies/Shell", Vector3(0, 5, 6)).GetBehaviour<Projectile>();
        // The blast radius is 1.6 and the damage 10, so the hero is hurt at x = 1 and spared at x
        // = 2.5.
        shell.Init(Vector3(0, 0, 0), 8, &mark, &Hero(), 1.6f, 10);
        const platform::LifetimeWatch shellAlive = shell.GetSceneObject().lifetime.Watch();
        // Health is read anew in each round, because the loss of the first round may carry into
        // the second.
        const float health = Hero().currentHealth.Value();
        Seconds(2);
        EXPECT_FALSE(shellAlive.Alive());
        EXPECT_FALSE(markAlive.Alive());
        EXPECT_FLOAT_EQ(Hero().currentHealth.Value(), heroX < 1.6f ? health - 10 : health);
    }
}

TEST_F(ProjectilesTest, AMissileLosesAHeroMoreThanTenUnitsAway) {
    AutoTargetProjectile& missile = *Make("enemies/Missile", Vector3(0, 1, 9)).GetBehaviour<AutoTargetProjectile>();
    missile.Init(5, 4);
    const platform::LifetimeWatch alive = missile.GetSceneObject().lifetime.Watch();
    Frames(3);
    ASSERT_TRUE(alive.Alive());
    const float health = Hero().currentHealth.Value();
    // The missile started 9 units away, inside its limit of 10. This jump makes the distance
    // nearly 14, and the unchanged health shows that it vanished without a hit.
    PlaceHero(Vector3(0, 0, -5));
    Frames(2);
    EXPECT_FALSE(alive.Alive());
    EXPECT_FLOAT_EQ(Hero().currentHealth.Value(), health);
}

TEST_F(ProjectilesTest, AMissileHitsAsRangedDamageAndItsShooterTakesTheReturnDamage) {
    Enemy& wolf = First("Wolves");
    stats::StatModifier thorns("test", stats::StatType::ReturnDamage, 4, stats::StatModType::Flat);
    // A resistance of 100 halves the missile's 6 damage to 3. The return damage of 4 goes to the
    // enemy named by SetEnemy, which leaves the wolf 96 of its 100.
    stats::StatModifier armour("test", stats::StatType::RangeResistance, 100, stats::StatModType::Flat);
    Hero().playerStats[stats::StatType::ReturnDamage].AddModifier(thorns);
    Hero().playerStats[stats::StatType::RangeResistance].AddModifier(armour);
    AutoTargetProjectile& missile = *Make("enemies/Missile", Vector3(0, 1, 4)).GetBehaviour<AutoTargetProjectile>();
    missile.Init(6, 5);
    missile.SetEnemy(wolf);
    const float health = Hero().currentHealth.Value();
    Seconds(1.5);
    EXPECT_FLOAT_EQ(Hero().currentHealth.Value(), health - 3) << "halved by the ranged resistance";
    EXPECT_FLOAT_EQ(wolf.stats.currentHealth, 96);
    // The checks above are EXPECTs, so even after a failed one the modifiers come off while these
    // locals still exist.
    Hero().playerStats[stats::StatType::ReturnDamage].RemoveModifier(thorns);
    Hero().playerStats[stats::StatType::RangeResistance].RemoveModifier(armour);
}

}  // namespace
}  // namespace zorvic::enemies
