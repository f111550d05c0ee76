// The state machine at work on the real enemy kinds: patrols, noticing,
// chasing and giving up, the melee blow, the fleeing crossbowman and the
// shooters' clip-driven shots, going home, and enemies frozen while the hero
// is dead.
#include <gtest/gtest.h>

#include "EnemyWorldTest.h"
#include "combat/DisabledTargetMarker.h"
#include "combat/HasTargetMarker.h"
#include "enemies/projectiles/Arrow.h"
#include "enemies/projectiles/AutoTargetProjectile.h"
#include "enemies/projectiles/Projectile.h"
#include "enemies/states/StateSupport.h"
#include "platform/ecs/World.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/scene/LineRenderer.h"

namespace zorvic::enemies {
namespace {

using platform::Vector3;

// Every test calls One first, since it starts the world that the other helpers read, then moves
// the hero and steps frames. The enemy acts through its own systems, and only a few tests write
// its fields or change its state directly.
class EnemyStatesTest : public testing::EnemyWorldTest {
protected:
    // A group of one at `at`, its stats laid over a plain set.
    Enemy& One(const std::string& kind, Vector3 at, Json stats = Json::object(), Vector3 hero = Vector3(0),
               Json spawner = Json::object()) {
        // Keys in stats replace these one by one: passing only a damage of 4 keeps 100 health and
        // one attack a second.
        Json all = {{"maxHealth", 100}, {"damage", 3}, {"attackSpeed", 1}};
        for (auto& [key, value] : stats.items()) all[key] = value;
        // This overwrites any enemyStats inside the spawner argument, so stats have to come
        // through the stats parameter.
        spawner["enemyStats"] = all;
        Start(Scene(Json::array({Spawner("Group", kind, at, spawner)}), hero));
        // The member appears only once the spawner has run, so First must come after these frames.
        Frames(2);
        return First("Group");
    }
    float Distance(const Enemy& enemy) const {
        // FlatSqr gives a squared distance; the root makes it comparable with radii in units.
        return std::sqrt(states::FlatSqr(enemy.GetTransform().Position(),
                                         platform::Service<hero::Player>::Get().GetTransform().Position()));
    }
    template <class T>
    std::vector<T*> Flying() {
        std::vector<T*> found;
        // Only root objects are searched, and those already destroyed are skipped. Use the
        // pointers before the next frame, because a projectile may be gone after it.
        for (platform::SceneObject* root : engine->scenes.GetActiveScene()->RootObjects()) {
            if (auto* item = root->GetBehaviour<T>(); item && !root->IsDestroyed()) found.push_back(item);
        }
        return found;
    }
    // Plays until the condition holds, at most the given seconds; whether it did.
    bool Until(double seconds, const std::function<bool()>& done) {
        // Seconds become frames at 60 a second, so 6.5 allows 390. The condition is tested before
        // each frame: if it already holds, no time passes, and the caller sees the first frame on
        // which it became true.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
};

TEST_F(EnemyStatesTest, AFreshEnemyIdlesThreeToSixSecondsThenWalksInsideItsRectangle) {
    Enemy& wolf = One("Wolf", Vector3(0, 0, 12));
    EXPECT_EQ(StateOf(wolf), StateType::Idle);
    // Two frames have already run, so a draw of three seconds may read about 2.97 by now; the
    // lower bound leaves room for that.
    EXPECT_GE(wolf.idleTime, 2.9f);
    EXPECT_LE(wolf.idleTime, 6);
    ASSERT_TRUE(Until(6.5, [&] { return StateOf(wolf) == StateType::Walk; }));
    const Vector3 goal = wolf.navMeshAgent->Destination();
    // The goal has to lie within one unit of the spawner's centre, (0, 12), on both axes.
    EXPECT_LE(std::abs(goal.x), 1.0f);
    EXPECT_LE(std::abs(goal.z - 12), 1.0f);
    EXPECT_FLOAT_EQ(wolf.navMeshAgent->speed, wolf.stats.speed * 0.5f);
}

TEST_F(EnemyStatesTest, APatrolNeverPauses) {
    Enemy& wolf = One("Wolf", Vector3(0, 0, 12), {{"isPatrol", true}}, Vector3(0), {{"spawnerSize", {6, 1, 6}}});
    int idleRun = 0, longestIdle = 0, walks = 0;
    StateType last = StateOf(wolf);
    for (int i = 0; i < 60 * 20; ++i) {
        Frames(1);
        const StateType now = StateOf(wolf);
        // Any other state resets the run, so the limit of 1 below permits a single idle frame
        // between two walks but not two in a row.
        idleRun = now == StateType::Idle ? idleRun + 1 : 0;
        longestIdle = std::max(longestIdle, idleRun);
        // Only entries into Walk count. Walk, Idle, Walk gives two, while a walk that continues
        // over many frames gives one.
        if (now == StateType::Walk && last != StateType::Walk) ++walks;
        last = now;
    }
    EXPECT_LE(longestIdle, 1);
    EXPECT_GE(walks, 4) << "it should have reached several points in 20 s";
}

TEST_F(EnemyStatesTest, NoticingTheHeroMakesItsPlaceTheNewHome) {
    Enemy& wolf = One("Wolf", Vector3(0, 0, 12), {{"aggressionRadius", 5}});
    // The hero comes from about 12 units away to about 4, inside the aggression radius of 5.
    PlaceHero(Vector3(0, 0, 8));
    ASSERT_TRUE(Until(1, [&] { return StateOf(wolf) == StateType::MoveToPlayer; }));
    EXPECT_TRUE(engine->world.Has<combat::HasTargetMarker>(wolf.entity));
    // The member may stand up to a unit from the spawner's centre, hence the wide tolerance.
    EXPECT_NEAR(wolf.chillingPosition.z, 12, 1.1f);
}

TEST_F(EnemyStatesTest, AChaserGivesUpBeyondChasingDistanceUnlessProvoked) {
    Enemy& wolf = One("Wolf", Vector3(0, 0, 12), {{"aggressionRadius", 5}, {"chasingDistance", 3}, {"speed", 3}});
    PlaceHero(Vector3(0, 0, 8));
    ASSERT_TRUE(Until(1, [&] { return StateOf(wolf) == StateType::MoveToPlayer; }));
    // Read only after the chase has begun, because noticing the hero rewrites chillingPosition.
    const Vector3 home = wolf.chillingPosition;

    // Provoked, it follows the hero far beyond its leash.
    wolf.remainingAggressionTime = 6;
    PlaceHero(Vector3(0, 0, -6));
    // At speed 3 the wolf can cover about 9 units, well past the 5 checked below, and half of the
    // 6 provoked seconds are still left.
    Seconds(3);
    EXPECT_EQ(StateOf(wolf), StateType::MoveToPlayer);
    EXPECT_GT(std::sqrt(states::FlatSqr(wolf.GetTransform().Position(), home)), 5.0f);

    // Once the provocation is over it turns back at the next check.
    ASSERT_TRUE(Until(4, [&] { return wolf.remainingAggressionTime <= 0; }));
    // The wait ends on the frame the provocation runs out; the state machine gets one more to act
    // on it.
    Frames(1);
    EXPECT_EQ(StateOf(wolf), StateType::MoveToSpawner);
    EXPECT_FALSE(engine->world.Has<combat::HasTargetMarker>(wolf.entity));
}

TEST_F(EnemyStatesTest, WithoutProvocationItGoesHomeAtOnceAndIgnoresTheHeroUntilIdle) {
    Enemy& wolf = One("Wolf", Vector3(0, 0, 12), {{"aggressionRadius", 5}, {"chasingDistance", 3}});
    PlaceHero(Vector3(0, 0, 8));
    ASSERT_TRUE(Until(1, [&] { return StateOf(wolf) == StateType::MoveToPlayer; }));
    PlaceHero(Vector3(0, 0, 2));
    ASSERT_TRUE(Until(4, [&] { return StateOf(wolf) == StateType::MoveToSpawner; }));
    // The hero steps next to it on its way home: it walks on.
    PlaceHero(wolf.GetTransform().Position() + Vector3(1, 0, 0));
    // The hero is one unit away, where an idle wolf with a radius of 5 would notice him, yet the
    // state must hold for a third of a second.
    Frames(20);
    EXPECT_EQ(StateOf(wolf), StateType::MoveToSpawner);
    // A hit provokes it; at home and idle it comes again.
    ASSERT_TRUE(Until(6, [&] { return StateOf(wolf) == StateType::Idle; }));
    // Three units is inside the aggression radius, so nearness alone brings the wolf back; no
    // damage is dealt here.
    PlaceHero(wolf.GetTransform().Position() + Vector3(0, 0, -3));
    Frames(12);
    EXPECT_EQ(StateOf(wolf), StateType::MoveToPlayer);
}

TEST_F(EnemyStatesTest, AMeleeBlowLandsOnTheHeroEvenAfterItRanAway) {
    Enemy& wolf = One("Wolf", Vector3(0, 0, 3), {{"aggressionRadius", 5}, {"damage", 4}, {"attackSpeed", 1}});
    const float before = Hero().currentHealth.Value();
    ASSERT_TRUE(Until(5, [&] { return StateOf(wolf) == StateType::Attack; }));
    PlaceHero(Vector3(0, 0, -12));
    // Until stopped on the first frame in Attack, so the timer still holds its full value. Running
    // frames before this check would break it.
    EXPECT_FLOAT_EQ(wolf.remainingTimeToAttack, wolf.attackTime);
    // The extra 0.05 s is three frames of slack for the blow to land. The hero is about 15 units
    // away by then, so the damage does not depend on his still being in reach.
    Seconds(wolf.attackTime + 0.05f);
    EXPECT_FLOAT_EQ(Hero().currentHealth.Value(), before - 4);
    EXPECT_NE(StateOf(wolf), StateType::Attack);
}

TEST_F(EnemyStatesTest, MeleeBlowsComeOncePerCooldown) {
    // With a damage of 1, the health lost equals the number of blows. Two a second for 3 s makes
    // 6, and one more or less depends on where in the cycle the count starts.
    Enemy& wolf = One("Wolf", Vector3(0, 0, 3), {{"aggressionRadius", 5}, {"damage", 1}, {"attackSpeed", 2}});
    ASSERT_TRUE(Until(5, [&] { return StateOf(wolf) == StateType::Attack; }));
    const float before = Hero().currentHealth.Value();
    Seconds(3.01);
    EXPECT_NEAR(before - Hero().currentHealth.Value(), 6, 1) << "two blows a second";
    (void)wolf;
}

TEST_F(EnemyStatesTest, AFleeingShooterBacksOffThenShootsFromItsReach) {
    Enemy& shooter = One("Crossbowman", Vector3(0, 0, 2),
                         {{"aggressionRadius", 8}, {"fleeDistance", 5}, {"attackRadius", 7}, {"chasingDistance", 14},
                          {"speed", 3}, {"damage", 2}});
    // Backing off happens in MoveToPlayer too: the hero is about 2 units away, closer than the
    // flee distance of 5.
    ASSERT_TRUE(Until(1, [&] { return StateOf(shooter) == StateType::MoveToPlayer; }));
    EXPECT_LT(Distance(shooter), 5.0f);
    ASSERT_TRUE(Until(5, [&] { return StateOf(shooter) == StateType::Attack; }));
    EXPECT_GE(Distance(shooter), 4.0f);
    EXPECT_LE(Distance(shooter), 7.01f);

    // The clip's events: the aiming line shows while it aims, a bolt flies, the hero is hit.
    const float before = Hero().currentHealth.Value();
    // These waits follow the order of the clip: the line shows first, and it must be hidden again
    // once the bolt is in the air.
    ASSERT_TRUE(Until(1.5, [&] { return shooter.target->GetSceneObject().ActiveSelf(); }));
    ASSERT_TRUE(Until(2, [&] { return !Flying<Arrow>().empty(); }));
    EXPECT_FALSE(shooter.target->GetSceneObject().ActiveSelf());
    ASSERT_TRUE(Until(2, [&] { return Hero().currentHealth.Value() < before; }));
    // Checked on the frame the health first drops, so exactly one bolt of 2 has landed.
    EXPECT_FLOAT_EQ(Hero().currentHealth.Value(), before - 2);
    // And back to its kept distance when the clip ends.
    ASSERT_TRUE(Until(2, [&] { return StateOf(shooter) != StateType::Attack; }));
}

TEST_F(EnemyStatesTest, AShooterNoticingFromBeyondItsFleeDistanceAsksToShootAndShootsNextFrame) {
    Enemy& shooter = One("Crossbowman", Vector3(0, 0, 6),
                         {{"aggressionRadius", 3}, {"fleeDistance", 4}, {"attackRadius", 7}, {"chasingDistance", 14}});
    // At about 6 units the hero is outside the aggression radius of 3, so the shooter stays idle
    // until the test changes its state by hand. He is also beyond the flee distance of 4 and
    // within the attack radius of 7, which lets it shoot at once.
    ASSERT_EQ(StateOf(shooter), StateType::Idle);
    shooter.stateController->ChangeState(StateType::MoveToPlayer);
    // The entry's request to shoot ran, but the entering state is what stays current.
    EXPECT_EQ(StateOf(shooter), StateType::MoveToPlayer);
    Frames(1);
    EXPECT_EQ(StateOf(shooter), StateType::Attack);
}

TEST_F(EnemyStatesTest, ALobberMarksTheGroundAndItsShellExplodesThere) {
    Enemy& lobber = One("Bomber", Vector3(0, 0, 6), {{"aggressionRadius", 8}, {"attackRadius", 7.5}, {"damage", 5}});
    ASSERT_TRUE(Until(2, [&] { return StateOf(lobber) == StateType::Attack; }));
    ASSERT_TRUE(Until(2, [&] { return engine->scenes.GetActiveScene()->Find("ShellMark") != nullptr; }));
    platform::SceneObject* mark = engine->scenes.GetActiveScene()->Find("ShellMark");
    // The mark lies where the hero stood when it was placed, at the origin.
    EXPECT_NEAR(mark->transform.Position().x, 0, 0.01f);
    EXPECT_NEAR(mark->transform.Position().z, 0, 0.01f);
    // The hero steps away: the shell still comes down on the mark.
    PlaceHero(Vector3(4, 0, 0));
    ASSERT_TRUE(Until(2, [&] { return !Flying<Projectile>().empty(); }));
    const float before = Hero().currentHealth.Value();
    // The watch is taken while the mark still exists, because the mark pointer must not be read
    // once the shell has landed and the mark is destroyed.
    const platform::LifetimeWatch markAlive = mark->lifetime.Watch();
    ASSERT_TRUE(Until(3, [&] { return Flying<Projectile>().empty(); }));
    EXPECT_FALSE(markAlive.Alive());
    // Four units from the mark the hero is outside the blast, so he loses nothing.
    EXPECT_FLOAT_EQ(Hero().currentHealth.Value(), before);
    (void)lobber;
}

TEST_F(EnemyStatesTest, ACasterSendsAHomingMissileThatFindsTheHero) {
    Enemy& caster = One("Shaman", Vector3(0, 0, 5),
                        {{"aggressionRadius", 8}, {"attackRadius", 6.5}, {"damage", 6}, {"attackSpeed", 0.5}});
    const float before = Hero().currentHealth.Value();
    ASSERT_TRUE(Until(5, [&] { return !Flying<AutoTargetProjectile>().empty(); }));
    // By the time the missile is in the air, the caster has already left Attack.
    EXPECT_NE(StateOf(caster), StateType::Attack);
    // The hero leaves the spot he was standing on, so a hit shows that the missile follows him.
    PlaceHero(Vector3(3, 0, -1));
    ASSERT_TRUE(Until(3, [&] { return Hero().currentHealth.Value() < before; }));
    EXPECT_FLOAT_EQ(Hero().currentHealth.Value(), before - 6);
}

TEST_F(EnemyStatesTest, ADeadHeroFreezesEveryEnemy) {
    Enemy& wolf = One("Wolf", Vector3(0, 0, 12), {{"aggressionRadius", 5}});
    // Provocation, lost health and the idle time are all set up so that any progress would show.
    // The 8 s below outlast both the 5 s of provocation and the longest idle of 6 s.
    wolf.remainingAggressionTime = 5;
    wolf.stats.currentHealth = 50;
    const float idle = wolf.idleTime;
    // Death is represented by the marker alone; the hero's health is not touched.
    engine->world.Set<combat::DisabledTargetMarker>(Hero().entity);
    // Two units away is well within the aggression radius, so only the freeze keeps the wolf idle.
    PlaceHero(Vector3(0, 0, 10));
    Seconds(8);
    EXPECT_EQ(StateOf(wolf), StateType::Idle);
    EXPECT_FLOAT_EQ(wolf.idleTime, idle);
    EXPECT_FLOAT_EQ(wolf.remainingAggressionTime, 5);
    EXPECT_FLOAT_EQ(wolf.stats.currentHealth, 50);

    engine->world.Remove<combat::DisabledTargetMarker>(Hero().entity);
    Frames(12);
    EXPECT_EQ(StateOf(wolf), StateType::MoveToPlayer);
}

TEST_F(EnemyStatesTest, AHurtEnemyFarFromTheHeroHealsATenthOfItsHealthASecond) {
    Enemy& near = One("Wolf", Vector3(0, 0, 12), {{"maxHealth", 100}, {"healthRegen", 1}});
    near.stats.currentHealth = 50;
    Seconds(1);
    EXPECT_NEAR(near.stats.currentHealth, 51, 0.1f) << "about 12 units away: its own regeneration only";

    PlaceHero(Vector3(0, 0, -3));
    // These frames let the enemy react to the new distance. Health is set back to 50 afterwards so
    // that healing during them is not counted.
    Frames(10);
    near.stats.currentHealth = 50;
    Seconds(1);
    // A tenth of 100 is 10, plus its own regeneration of 1: 50 becomes 61 in one second.
    EXPECT_NEAR(near.stats.currentHealth, 61, 0.3f) << "15 units away: 10 % a second more";
}

}  // namespace
}  // namespace zorvic::enemies
