/*
 * Books an enemy's death and heals the hero for it. Both entry points go through Book, and only
 * the call that finds killBooked unset heals, each path by its own stat. Book also looks up the
 * hero when the enemy has none yet, and Heal relies on that.
 */
#include "enemies/EnemyKills.h"

#include "combat/DisabledTargetMarker.h"
#include "core/FloatExtension.h"
#include "core/GameData.h"
#include "enemies/Enemy.h"
#include "enemies/EnemySpawner.h"
#include "hero/Player.h"
#include "items/ItemHelper.h"
#include "platform/base/Service.h"
#include "platform/ecs/World.h"
#include "stats/StatType.h"

namespace zorvic::enemies {

using platform::Service;

namespace {

void Heal(hero::Player* player, stats::StatType stat) {
    if (!player) return;
    if (const float amount = player->Stat(stat); amount != 0) player->AddHitPoints(amount);
}

}  // namespace

bool EnemyKills::Book(Enemy& enemy) {
    if (enemy.killBooked) return false;
    enemy.killBooked = true;
    if (auto* data = Service<core::GameData>::Find()) data->killedWolfs.SetValue(data->killedWolfs.Value() + 1);
    if (EnemySpawner* spawner = enemy.spawner) {
        spawner->RemoveEnemy(enemy.entity);
        // Must follow RemoveEnemy, since the list has to be without the dead one. In a whole group
        // of three the first two deaths leave the timer alone and the third restarts it; in
        // one-by-one mode each death does.
        if (spawner->spawnByOne || spawner->spawnedEnemies.empty()) spawner->checkPointTime.SetValue(core::NowSeconds());
    }
    if (!enemy.player) enemy.player = Service<hero::Player>::Find();
    if (enemy.player) enemy.player->GiveExp(enemy.stats.expReward);
    if (auto* items = Service<items::ItemHelper>::Find())
        items->OnEnemyKilled(enemy.zoneId, enemy.GetTransform().Position());
    enemy.GetWorld().Set<combat::DisabledTargetMarker>(enemy.entity);
    return true;
}

void EnemyKills::BookOnDeath(Enemy& enemy) {
    if (Book(enemy)) Heal(enemy.player, stats::StatType::HealthPerKill);
}

void EnemyKills::BookByDestroySystem(Enemy& enemy) {
    if (Book(enemy)) Heal(enemy.player, stats::StatType::HealthPerMine);
}

}  // namespace zorvic::enemies
