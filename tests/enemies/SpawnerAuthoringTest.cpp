// The group formulas: the level drawn in the zone, the four group shapes, and
// the experience and gold a kill pays.
#include "enemies/SpawnerAuthoring.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/services/Random.h"

namespace zorvic::enemies {
namespace {


// The roll is the draw that picks the shape of an ordinary group. The health factor applies before
// the result is rounded down to a multiple of ten.
struct ShapeCase {
    bool boss;
    int roll;
    int amount;
    float mobScale;
    std::int64_t respawn;
    float health;  // factor of the base
    float damage;  // factor of base * 0.08
};

TEST(SpawnerAuthoring, EveryLevelAndShapeFollowsTheTable) {
    const ShapeCase cases[] = {{true, 0, 1, 2, 300, 5, 1.5f},
                               {false, 0, 3, 1, 60, 1, 1},
                               {false, 1, 5, 0.7f, 60, 0.7f, 0.5f},
                               {false, 2, 2, 1.4f, 60, 2, 1}};
    for (const ShapeCase& c : cases) {
        // Seeds until the draws give the wanted shape roll; the level comes with it.
        for (std::uint64_t seed = 1; seed < 200; ++seed) {
            // Two generators with one seed draw the same numbers, so this probe foretells what
            // Balance will draw: first the level, then the shape. Another draw before these, or a
            // swap of the two, would break the match.
            platform::Random probe(seed);
            const int level = probe.Range(0, 3);
            const int roll = probe.Range(0, 3);
            if (roll != c.roll) continue;
            SCOPED_TRACE(::testing::Message() << "boss " << c.boss << " roll " << roll << " level " << level);
            SpawnerValues spawner;
            spawner.zoneId = 2;
            spawner.isBoss = c.boss;
            platform::Random random(seed);
            SpawnerAuthoring::Balance(spawner, random);
            EXPECT_EQ(spawner.spawnerLevel, level + 6);
            // A level draw of 0 means level 6 and a base of 50 * 1.2^6 = 149.3. The group of three
            // then gets health 140 and damage 11.94, the boss 740 and 17.92.
            const float base = 50 * std::pow(1.2f, static_cast<float>(level + 6));
            EXPECT_EQ(spawner.amount, c.amount);
            EXPECT_FLOAT_EQ(spawner.mobScale, c.mobScale);
            EXPECT_EQ(spawner.respawnTime, c.respawn);
            EXPECT_FLOAT_EQ(spawner.stats.maxHealth, std::floor(base * c.health / 10) * 10);
            EXPECT_EQ(spawner.stats.currentHealth, spawner.stats.maxHealth);
            EXPECT_NEAR(spawner.stats.damage, base * 0.08f * c.damage, 1e-3f);
            // From here on the expected values depend on neither level nor shape.
            EXPECT_EQ(spawner.stats.chasingDistance, 10);
            EXPECT_EQ(spawner.stats.attackSpeed, 1);
            EXPECT_EQ(spawner.stats.speed, 3);
            EXPECT_EQ(spawner.stats.attackRadius, 1.5f);
            EXPECT_EQ(spawner.stats.aggressionRadius, 5);
            EXPECT_EQ(spawner.stats.aggressionAttackRadius, 8);
            break;
        }
    }
}

TEST(SpawnerAuthoring, AKillPaysExperienceAndGoldRoundedHalfToEven) {
    SpawnerValues spawner;
    spawner.stats.maxHealth = 50;
    spawner.stats.damage = 4;
    spawner.stats.attackSpeed = 1;
    SpawnerAuthoring::ResourceGenerate(spawner);
    EXPECT_EQ(spawner.stats.expReward, 7);  // (50 * 4 * 0.05)^0.85 = 7.08
    EXPECT_EQ(spawner.gold, 5);             // 50 * 2 * 0.05
    // 2.5 goes to 2, 3.5 to 4.
    spawner.stats.maxHealth = 50;
    // 50 * 1 * 0.05 gives the tie 2.5, which rounding half up would turn into 3. The 3.5 below
    // tells rounding from cutting off, which would give 3.
    spawner.stats.damage = 1;
    spawner.stats.attackSpeed = 1;
    SpawnerAuthoring::ResourceGenerate(spawner);
    // Gold is replaced by each call, not added to the 5 of the first one.
    EXPECT_EQ(spawner.gold, 2);
    spawner.stats.maxHealth = 70;
    SpawnerAuthoring::ResourceGenerate(spawner);
    EXPECT_EQ(spawner.gold, 4);
}

TEST(SpawnerAuthoring, HandSetSpawnersAreLeftAlone) {
    SpawnerValues spawner;
    // The flag holds back both calls: the set health and amount survive Balance, and gold keeps
    // its initial 0 through ResourceGenerate.
    spawner.inHandSettings = true;
    spawner.stats.maxHealth = 33;
    spawner.amount = 7;
    platform::Random random(3);
    SpawnerAuthoring::Balance(spawner, random);
    SpawnerAuthoring::ResourceGenerate(spawner);
    EXPECT_EQ(spawner.stats.maxHealth, 33);
    EXPECT_EQ(spawner.amount, 7);
    EXPECT_EQ(spawner.gold, 0);
}

TEST(SpawnerAuthoring, BalancingWithTheBotsParametersSaysWhatItWaitsFor) {
    SpawnerValues spawner;
    const auto missing = SpawnerAuthoring::BalanceWithParams(spawner);
    ASSERT_TRUE(missing);
    // Only this phrase is fixed, so the rest of the message may be reworded.
    EXPECT_NE(missing->find("balancing bot"), std::string::npos);
}

}  // namespace
}  // namespace zorvic::enemies
