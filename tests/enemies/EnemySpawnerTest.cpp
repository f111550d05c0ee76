// Groups coming and going: the saved keys, where members stand, whole-group
// and one-by-one respawn with their timers (also across a restart of the
// game), the range that wakes a spawner and the defenders of a group.
#include <gtest/gtest.h>

#include <clocale>

#include "EnemyWorldTest.h"
#include "core/FloatExtension.h"

namespace zorvic::enemies {
namespace {

using platform::Vector3;

class EnemySpawnerTest : public testing::EnemyWorldTest {
protected:
    void Kill(Enemy& enemy) { enemy.ApplyDamage(enemy.stats.maxHealth * 10, combat::DamageType::Normal); }
    void KillAll(const std::string& spawner) {
        for (Enemy* enemy : Members(spawner)) Kill(*enemy);
    }
    std::int64_t Now() const { return clock.UtcSeconds(); }
};

TEST_F(EnemySpawnerTest, KeysStartWithThePositionToOneDecimalWhateverTheLocale) {
    // A locale that writes decimals with a comma, where the machine has one.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    EXPECT_EQ(EnemySpawner::PositionText(Vector3(12.5f, 0, -3.2f)), "(12.5, 0.0, -3.2)");
    EXPECT_EQ(EnemySpawner::PositionText(Vector3(-0.04f, 100.26f, 7)), "(-0.0, 100.3, 7.0)");
    std::setlocale(LC_ALL, before.c_str());

    Start(Scene(Json::array({Spawner("Wolves", "Wolf", Vector3(12.5f, 0, -3.2f))})));
    EnemySpawner& wolves = SpawnerNamed("Wolves");
    EXPECT_EQ(wolves.countEnemies.name, "(12.5, 0.0, -3.2)Wolves_countEnemies");
    EXPECT_EQ(wolves.checkPointTime.name, "(12.5, 0.0, -3.2)Wolves_checkPointTime");
}

TEST_F(EnemySpawnerTest, MembersLineUpInSlotsFromThePlusXEdge) {
    Start(Scene(Json::array(
        {Spawner("Wolves", "Wolf", Vector3(2, 0, 10), {{"amount", 4}, {"spawnerSize", {8, 1, 2}}})})));
    Frames(4);
    const auto members = Members("Wolves");
    ASSERT_EQ(members.size(), 4u);
    const float expected[] = {5, 3, 1, -1};
    for (std::size_t i = 0; i < members.size(); ++i) {
        const Vector3 at = members[i]->chillingPosition;
        EXPECT_FLOAT_EQ(at.x, expected[i]) << i;
        EXPECT_GE(at.z, 9);
        EXPECT_LE(at.z, 11);
    }
}

TEST_F(EnemySpawnerTest, OneMemberAFrameAndNoneBeyondTheGroupsSize) {
    Start(Scene(Json::array({Spawner("Wolves", "Wolf", Vector3(0, 0, 12), {{"amount", 3}})})));
    Frames(1);
    EXPECT_EQ(Members("Wolves").size(), 1u);
    Frames(1);
    EXPECT_EQ(Members("Wolves").size(), 2u);
    Frames(5);
    EXPECT_EQ(Members("Wolves").size(), 3u);
    // A count the group cannot hold (a damaged save) fills it and no more.
    SpawnerNamed("Wolves").countEnemies.SetValue(999);
    Frames(5);
    EXPECT_EQ(Members("Wolves").size(), 3u);
}

TEST_F(EnemySpawnerTest, AFarSpawnerWaitsForTheHero) {
    // Range: the larger side of the rectangle plus 15 units, in 3-D.
    Start(Scene(Json::array({Spawner("Wolves", "Wolf", Vector3(0, 0, 20), {{"spawnerSize", {4, 1, 2}}})})));
    Frames(10);
    EXPECT_TRUE(Members("Wolves").empty());
    PlaceHero(Vector3(0, 0, 1.5f));
    Frames(2);
    EXPECT_EQ(Members("Wolves").size(), 1u);
}

// The spawn system passes over the spawners that are surely out of reach
// without testing each one: a group still fills on the very frame the hero
// comes within reach, however he came, and when its spawner moved or grew.
TEST_F(EnemySpawnerTest, AGroupFillsTheFrameTheHeroComesWithinReachWhateverMoved) {
    Start(Scene(Json::array({Spawner("North", "Wolf", Vector3(0, 0, 60), {{"spawnerSize", {4, 1, 2}}}),
                             Spawner("South", "Wolf", Vector3(3, 0, -70), {{"spawnerSize", {2, 1, 2}}}),
                             Spawner("East", "Wolf", Vector3(80, 0, 0), {{"spawnerSize", {2, 1, 2}}})})));
    Frames(3);
    for (const char* name : {"North", "South", "East"}) EXPECT_TRUE(Members(name).empty()) << name;

    // Walking north in small steps, past several refreshes of the reference.
    EnemySpawner& north = SpawnerNamed("North");
    for (float z = 0; Members("North").empty() && z < 60; z += 0.37f) {
        PlaceHero(Vector3(0, 0, z));
        const bool inReach = north.InRange(Hero().GetTransform().Position());
        Frames(1);
        EXPECT_EQ(Members("North").empty(), !inReach) << "hero at z " << z;
    }
    EXPECT_EQ(Members("North").size(), 1u);

    // A jump far away and back, then a spawner carried to the hero.
    PlaceHero(Vector3(0, 0, 400));
    Frames(1);
    PlaceHero(Vector3(0, 0, 0));
    Frames(1);
    EXPECT_TRUE(Members("South").empty());
    SpawnerNamed("South").GetTransform().SetPosition(Vector3(3, 0, -12));
    Frames(1);
    EXPECT_EQ(Members("South").size(), 1u);

    // A spawner made larger reaches farther.
    EXPECT_TRUE(Members("East").empty());
    SpawnerNamed("East").spawnerSize = Vector3(140, 1, 2);
    Frames(1);
    EXPECT_EQ(Members("East").size(), 1u);
}

TEST_F(EnemySpawnerTest, AWholeGroupReturnsRespawnTimeAfterItsLastKillAndOnlyWhenTheHeroIsNear) {
    const Json scene =
        Scene(Json::array({Spawner("Wolves", "Wolf", Vector3(0, 0, 12), {{"amount", 2}, {"respawnTime", 60}})}));
    Start(scene);
    Frames(3);
    ASSERT_EQ(Members("Wolves").size(), 2u);
    EnemySpawner& wolves = SpawnerNamed("Wolves");

    Kill(*Members("Wolves")[0]);
    Seconds(20);
    EXPECT_EQ(wolves.countEnemies.Value(), 1);
    EXPECT_EQ(Members("Wolves").size(), 1u) << "one member left: no refill";
    Kill(*Members("Wolves")[0]);
    Frames(1);
    const std::int64_t killed = Now();
    EXPECT_EQ(wolves.countEnemies.Value(), 0);
    EXPECT_NEAR(wolves.checkPointTime.Value(), killed, 1);

    // Half the delay, then the game closes; it opens again with the hero away.
    Seconds(30);
    Stop();
    clock.Advance(40);
    Start(Scene(Json::array({Spawner("Wolves", "Wolf", Vector3(0, 0, 12), {{"amount", 2}, {"respawnTime", 60}})}),
                Vector3(0, 0, -40)));
    Frames(5);
    EXPECT_TRUE(Members("Wolves").empty());
    EXPECT_GE(Now() - killed, 60);

    PlaceHero(Vector3(0, 0, 0));
    Frames(3);
    EXPECT_EQ(Members("Wolves").size(), 2u);
    EXPECT_EQ(SpawnerNamed("Wolves").countEnemies.Value(), 2);
    // Filling ends the cycle: the timer starts over from the last member.
    EXPECT_NEAR(SpawnerNamed("Wolves").checkPointTime.Value(), Now(), 1);
}

TEST_F(EnemySpawnerTest, AWholeGroupStillShortWhenTheDelayIsOverRefillsOnlyOnceEmpty) {
    Start(Scene(Json::array({Spawner("Wolves", "Wolf", Vector3(0, 0, 12), {{"amount", 3}, {"respawnTime", 10}})})));
    Frames(4);
    Kill(*Members("Wolves")[0]);
    Seconds(15);
    EXPECT_EQ(Members("Wolves").size(), 2u);
}

TEST_F(EnemySpawnerTest, AfterARestartTheGroupHasAsManyMembersAsWereAlive) {
    const Json scene = Scene(Json::array({Spawner("Wolves", "Wolf", Vector3(0, 0, 12), {{"amount", 3}})}));
    Start(scene);
    Frames(4);
    Kill(*Members("Wolves")[1]);
    Frames(1);
    Stop();
    clock.Advance(5);
    Start(scene);
    Frames(10);
    EXPECT_EQ(SpawnerNamed("Wolves").countEnemies.Value(), 2);
    EXPECT_EQ(Members("Wolves").size(), 2u);
}

TEST_F(EnemySpawnerTest, OneByOneAddsAMemberEachPeriodAndCatchesUpAFrameEachAfterALongAbsence) {
    const Json scene = Scene(Json::array({Spawner(
        "Wolves", "Wolf", Vector3(0, 0, 12), {{"amount", 3}, {"respawnTime", 10}, {"spawnByOne", true}})}));
    Start(scene);
    Frames(4);
    ASSERT_EQ(Members("Wolves").size(), 3u);
    EnemySpawner& wolves = SpawnerNamed("Wolves");

    Kill(*Members("Wolves")[0]);
    Frames(1);
    const std::int64_t killed = Now();
    EXPECT_NEAR(wolves.checkPointTime.Value(), killed, 1);
    Seconds(9);
    EXPECT_EQ(Members("Wolves").size(), 2u);
    Seconds(2);
    EXPECT_EQ(Members("Wolves").size(), 3u);

    KillAll("Wolves");
    Frames(1);
    EXPECT_EQ(SpawnerNamed("Wolves").countEnemies.Value(), 0);
    Stop();
    clock.Advance(1000);
    Start(scene);
    Frames(1);
    EXPECT_EQ(Members("Wolves").size(), 1u);
    Frames(1);
    EXPECT_EQ(Members("Wolves").size(), 2u);
    Frames(1);
    EXPECT_EQ(Members("Wolves").size(), 3u);
    EXPECT_NEAR(SpawnerNamed("Wolves").checkPointTime.Value(), Now(), 1);
    Frames(5);
    EXPECT_EQ(Members("Wolves").size(), 3u);
}

TEST_F(EnemySpawnerTest, HittingAMemberProvokesItAndTheDefendingGroupsButNotItsOwnGroup) {
    Json guarded = Spawner("Camp", "Wolf", Vector3(0, 0, 12), {{"amount", 2}});
    guarded["id"] = "camp";
    Json guards = Spawner("Guards", "Wolf", Vector3(6, 0, 12), {{"amount", 2}});
    guards["id"] = "guards";
    guarded["behaviours"][0]["fields"]["Defenders"] = {"#guards"};
    Start(Scene(Json::array({guarded, guards}), Vector3(0, 0, -3)));
    Frames(4);
    Enemy& hit = *Members("Camp")[0];
    hit.ApplyDamage(1, combat::DamageType::Normal);
    EXPECT_FLOAT_EQ(hit.remainingAggressionTime, Enemy::kProvocationSeconds);
    EXPECT_LE(Members("Camp")[1]->remainingAggressionTime, 0);
    for (Enemy* guard : Members("Guards")) EXPECT_FLOAT_EQ(guard->remainingAggressionTime, Enemy::kProvocationSeconds);

    // Hitting a guard calls nobody else: its group has no defenders.
    Members("Guards")[1]->remainingAggressionTime = 0;
    Members("Guards")[0]->ApplyDamage(1, combat::DamageType::Normal);
    EXPECT_LE(Members("Guards")[1]->remainingAggressionTime, 0);

    Seconds(8.1);
    EXPECT_LE(hit.remainingAggressionTime, 0);
}

}  // namespace
}  // namespace zorvic::enemies
