/*
 * Builds and keeps one group of enemies. SpawnEnemy moves the respawn timer, takes an enemy from
 * the pool, prepares it in full the first time or resets it on a later life, and adds its entity
 * to spawnedEnemies. That list is the live group, while countEnemies is the size it should reach,
 * so a kill lowers both through RemoveEnemy. OnCreate must run before a spawn, as it makes the
 * pool and names the saved values.
 */
#include "enemies/EnemySpawner.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "enemies/Enemy.h"
#include "enemies/EnemyComponent.h"
#include "enemies/EnemyStateController.h"
#include "hero/Player.h"
#include "combat/DisabledTargetMarker.h"
#include "economy/ResourceType.h"
#include "platform/base/Service.h"
#include "platform/ecs/World.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/ParticleEffect.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Random.h"
#include "ui/HPBarAPI.h"

namespace zorvic::enemies {

using platform::Vector3;

namespace {

// One decimal, "." as the separator whatever the locale.
std::string OneDecimal(float value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 1);
    // to_chars writes no closing zero, so the length comes from result.ptr. The longest finite
    // float takes 42 characters, which fits the buffer.
    return std::string(buffer, result.ptr);
}

// The spawner's extra effect on an enemy, by the hero's effect configuration.
std::string FxName(AddFxType type, const hero::Player* player) {
    if (!player) return {};
    switch (type) {
        case AddFxType::MoonEssence:
            return player->fxConfig.moonEssence;
        case AddFxType::Lightning:
            return player->fxConfig.lightning;
        case AddFxType::None:
            break;
    }
    return {};
}

}  // namespace

EnemySpawner::EnemySpawner() = default;

EnemySpawner::~EnemySpawner() = default;

void EnemySpawner::ReadFields(platform::FieldReader& reader) {
    reader.ReadTemplate("enemyTemplate", enemyTemplate);
    reader.ReadOptional("spawnerLevel", spawnerLevel);
    reader.ReadOptional("isBoss", isBoss);
    reader.ReadOptional("inHandSettings", inHandSettings);
    reader.ReadOptional("zoneId", zoneId);
    reader.ReadOptional("mobScale", mobScale);
    reader.ReadOptional("spawnerSize", spawnerSize);
    reader.ReadOptional("amount", amount);
    reader.ReadOptional("respawnTime", respawnTime);
    if (reader.Has("enemyStats")) enemyStats.ReadFields(reader.Object("enemyStats"));
    if (reader.Has("lootResources")) {
        // In authored order: the loot line lists them so.
        platform::FieldReader& table = reader.Object("lootResources");
        for (const std::string& name : table.Keys()) {
            const auto type = economy::ParseResourceType(name);
            if (!type) table.Fail(name, "not a resource kind");
            float value = 0;
            table.Read(name, value);
            // Written as a negated test so that NaN is refused too.
            if (!(value >= 0)) table.Fail(name, "must not be negative");
            lootResources.entries.emplace_back(*type, value);
        }
    }
    reader.ReadEnum("fxType", fxType, core::EnumFieldNames<AddFxType>(kAddFxTypeNames), false);
    reader.ReadOptional("spawnByOne", spawnByOne);
    reader.ReadOptional("spawnNow", spawnNow);
    reader.ReadReferences("Defenders", Defenders, false);
    reader.ReadOptional("optimumTime", optimumTime);
    reader.ReadOptional("difficult", difficult);
    reader.ReadOptional("averageTime", averageTime);
    reader.ReadOptional("firstTime", firstTime);
    // FreePoint divides by amount and OnCreate reserves by it, so neither zero nor a negative
    // number may get through.
    if (amount < 1) reader.Fail("amount", "a group has at least one member");
    if (respawnTime < 0) reader.Fail("respawnTime", "must not be negative");
    if (!(mobScale > 0)) reader.Fail("mobScale", "must be above 0");
    if (!(spawnerSize.x >= 0) || !(spawnerSize.z >= 0)) reader.Fail("spawnerSize", "must not be negative");
}

std::string EnemySpawner::PositionText(const Vector3& position) {
    return "(" + OneDecimal(position.x) + ", " + OneDecimal(position.y) + ", " + OneDecimal(position.z) + ")";
}

std::string EnemySpawner::KeyPrefix() const {
    // The position is rounded, so 12.54 and 12.46 both give 12.5: spawners need different names or
    // places that differ after rounding. Moving or renaming one changes its keys, and values saved
    // under the old ones no longer apply.
    return PositionText(GetTransform().Position()) + GetSceneObject().name;
}

void EnemySpawner::OnCreate() {
    transform_ = &GetTransform();
    const std::string prefix = KeyPrefix();
    checkPointTime.name = prefix + "_checkPointTime";
    countEnemies.name = prefix + "_countEnemies";
    spawnedEnemies.reserve(static_cast<std::size_t>(amount));
    enemiesPool = std::make_unique<core::Pool<Enemy>>(enemyTemplate);
}

void EnemySpawner::OnFirstFrame() {
    player = platform::Service<hero::Player>::Find();
}

platform::World& EnemySpawner::GetWorld() const {
    if (platform::World* world = GetSceneObject().GetEntityWorld()) return *world;
    return platform::Service<platform::World>::Get();
}

Enemy* EnemySpawner::EnemyOf(platform::Entity member) const {
    auto* component = GetWorld().TryGet<EnemyComponent>(member);
    return component ? component->enemy : nullptr;
}

void EnemySpawner::AddEnemy(platform::Entity enemy) {
    spawnedEnemies.push_back(enemy);
}

void EnemySpawner::RemoveEnemy(platform::Entity enemy) {
    std::erase(spawnedEnemies, enemy);
    // The count drops even if the entity isn't in the list, so call this once per death; the
    // killBooked flag sees to that for kills.
    countEnemies.SetValue(countEnemies.Value() - 1);
}

void EnemySpawner::Clear() {
    for (const platform::Entity member : spawnedEnemies) {
        if (Enemy* enemy = EnemyOf(member)) enemiesPool->Reclaim(enemy);
    }
    spawnedEnemies.clear();
    countEnemies.SetValue(0);
}

void EnemySpawner::AlertSpawned(float aggressionSeconds) {
    for (const platform::Entity member : spawnedEnemies) {
        // Replaces the time left instead of adding to it, so a shorter alert cuts a longer one.
        if (Enemy* enemy = EnemyOf(member)) enemy->remainingAggressionTime = aggressionSeconds;
    }
}

Vector3 EnemySpawner::FreePoint(int spawned, platform::Random& random) const {
    const Vector3 at = GetTransform().Position();
    const float slot = spawnerSize.x / static_cast<float>(amount);
    // With width 4 and amount 3 a slot is 1.33 wide, so members 0, 1 and 2 stand at +1.33, 0 and
    // -1.33 from the spawner. The spawner's rotation plays no part, unlike in RandomPoint.
    const float x = at.x + spawnerSize.x / 2 - slot * static_cast<float>(spawned) - slot / 2;
    const float z = at.z + random.Range(-spawnerSize.z / 2, spawnerSize.z / 2);
    return Vector3(x, at.y, z);
}

Vector3 EnemySpawner::RandomPoint(platform::Random& random) const {
    const Vector3 local(random.Range(-spawnerSize.x / 2, spawnerSize.x / 2), 0,
                        random.Range(-spawnerSize.z / 2, spawnerSize.z / 2));
    return GetTransform().TransformPoint(local);
}

Enemy& EnemySpawner::SpawnEnemy(std::int64_t now, platform::Random& random) {
    // Moves the timer on by one period. With respawnTime 60 and a checkpoint of 1000, the timer
    // stops running at 1060; this spawn makes the checkpoint 1060, so the next member is due at
    // 1120.
    checkPointTime.SetValue(checkPointTime.Value() + respawnTime);
    // The newcomer isn't in the list yet, hence the + 1. The member that completes the group
    // restarts the timer from now, dropping the periods added while the group filled.
    if (SpawnedCount() + 1 >= amount) checkPointTime.SetValue(now);

    const Vector3 at = FreePoint(SpawnedCount(), random);
    Enemy& enemy = *enemiesPool->Get(at, GetTransform().Rotation(), &GetTransform());
    if (enemy.isInitialized) {
        // A reused enemy's machine leaves its last state for Idle before Initialize runs.
        if (enemy.stateController) enemy.stateController->Init();
        enemy.Initialize();
    } else {
        PrepareNewEnemy(enemy, at);
    }
    AddEnemy(enemy.entity);
    // Book marked a reused enemy when it last died; with the marker left on, EnemyDestroySystem
    // would pass it over.
    GetWorld().Remove<combat::DisabledTargetMarker>(enemy.entity);
    return enemy;
}

void EnemySpawner::PrepareNewEnemy(Enemy& enemy, const Vector3& at) {
    enemy.zoneId = zoneId;
    enemy.GetTransform().SetLocalScale(mobScale * enemy.baseScale);
    enemy.spawner = this;
    enemy.chillingPosition = at;
    // The callback holds this spawner, so the spawner must outlive every call to it.
    enemy.Initialize(enemyStats, [this](Enemy& dead) { enemiesPool->Reclaim(&dead); });
    // A spawn may come before OnFirstFrame has found the hero. With no hero at all, FxName gives
    // an empty name and no effect is played.
    if (!player) player = platform::Service<hero::Player>::Find();
    if (const std::string fx = FxName(fxType, player); !fx.empty()) {
        // Stays on the enemy for all its lives.
        platform::ParticleEffect::Play(enemy.GetSceneObject().GetScene(), fx, Vector3(0), {1, 0, 0, 0},
                                       std::numeric_limits<float>::infinity(), &enemy.GetTransform());
    }
    if (enemy.hpBar) {
        enemy.hpBar->maxHP = enemyStats.maxHealth;
        enemy.hpBar->Init(lootResources, true);
    }
    enemy.UpdateLoot();
    // Comes last so that the states' Init meets an enemy that already has its spawner, stats and
    // loot.
    if (enemy.stateController) enemy.stateController->Init();
}

}  // namespace zorvic::enemies
