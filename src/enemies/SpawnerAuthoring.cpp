/*
 * Derives a spawner's level, group shape and stats from its zone and two random draws, then its
 * rewards from those stats. Balance has to run before ResourceGenerate, which reads the health,
 * damage and attack speed that Balance wrote. Both leave a spawner with inHandSettings untouched.
 */
#include "enemies/SpawnerAuthoring.h"

#include <cmath>

#include "balance/BalanceMath.h"
#include "core/FloatExtension.h"
#include "platform/services/Random.h"

namespace zorvic::enemies {

namespace {

// One row of group shape: health and damage multiply the level's base value, the other fields are
// copied to the spawner as they stand.
struct Shape {
    int amount;
    float mobScale;
    std::int64_t respawnTime;
    float health;
    float damage;
};

constexpr Shape kBoss{1, 2, 300, 5, 1.5f};
constexpr Shape kNormal[3] = {{3, 1, 60, 1, 1}, {5, 0.7f, 60, 0.7f, 0.5f}, {2, 1.4f, 60, 2, 1}};

}  // namespace

void SpawnerAuthoring::Balance(SpawnerValues& spawner, platform::Random& random) {
    if (spawner.inHandSettings) return;
    const int r = random.Range(0, 3);
    // Each zone starts three levels above the one before: zone 2 with a draw of 1 gives level 7.
    spawner.spawnerLevel = r + spawner.zoneId * 3;
    // Grows by a fifth per level: 50 at level 0, 60 at level 1, 72 at level 2.
    const float base = 50 * balance::Pow(1.2f, static_cast<float>(spawner.spawnerLevel));
    // Drawn for a boss as well, so each balanced spawner takes two draws from the random sequence
    // whatever its kind.
    const int roll = random.Range(0, 3);
    const Shape& shape = spawner.isBoss ? kBoss : kNormal[roll];
    spawner.amount = shape.amount;
    spawner.mobScale = shape.mobScale;
    spawner.respawnTime = shape.respawnTime;

    EnemyStats& stats = spawner.stats;
    stats.damage = base * 0.08f * shape.damage;
    stats.maxHealth = stats.currentHealth = core::FloatExtension::MakeItCute(base * shape.health);
    stats.chasingDistance = 10;
    stats.attackSpeed = 1;
    stats.speed = 3;
    stats.attackRadius = 1.5f;
    stats.aggressionRadius = 5;
    stats.aggressionAttackRadius = 8;
}

void SpawnerAuthoring::ResourceGenerate(SpawnerValues& spawner) {
    if (spawner.inHandSettings) return;
    const EnemyStats& stats = spawner.stats;
    // Health 50 and damage 4 give 10 to the power 0.85, about 7.08, before rounding; gold at one
    // attack per second is 50 x 2 x 0.05 = 5.
    const float exp = balance::Pow(stats.maxHealth * stats.damage * 0.05f, 0.85f);
    const float gold = stats.maxHealth * std::sqrt(stats.damage * stats.attackSpeed) * 0.05f;
    spawner.stats.expReward = balance::RoundEven(exp);
    spawner.gold = balance::RoundEven(gold);
}

std::optional<std::string> SpawnerAuthoring::BalanceWithParams(SpawnerValues& /*spawner*/) {
    return std::string(
        "balancing with the bot's parameters needs the balancing bot's timing data, which this build does not "
        "have yet");
}

}  // namespace zorvic::enemies
