// One enemy taking hits, paying loot and keeping its attack timer, in a small
// world of the real game (its template, animator, health bar).
#include <gtest/gtest.h>

#include "EnemyWorldTest.h"
#include "effects/CarriesEffectsMarker.h"
#include "effects/DebuffSystem.h"
#include "platform/scene/SystemRegistry.h"
#include "core/InPoolMarker.h"
#include "ui/SpawnFloatingNumberComponent.h"
#include "core/UiData.h"
#include "enemies/loot/ResourcesLoot.h"
#include "combat/IModifier.h"
#include "platform/ecs/World.h"
#include "platform/scene/ParticleEffect.h"
#include "stats/StatModifier.h"
#include "ui/HPBarAPI.h"

namespace zorvic::enemies {
namespace {

using platform::Vector3;
using stats::StatModType;
using stats::StatType;

class EnemyTest : public testing::EnemyWorldTest {
protected:
    // The effects on enemies run in their own system, as in the game.
    EnemyTest() {
        registerSystems = [](platform::SystemRegistry& systems) {
            systems.Register<effects::DebuffSystem>("DebuffSystem");
        };
    }
    // One wolf of 100 health twelve units from the hero (out of its notice).
    Enemy& Wolf(Json fields = Json::object()) {
        Json all = {{"enemyStats", {{"maxHealth", 100}, {"damage", 3}, {"attackSpeed", 2}}},
                    {"lootResources", {{"Gold", 10}, {"Wood", 4}}}};
        for (auto& [key, value] : fields.items()) all[key] = value;
        Start(Scene(Json::array({Spawner("Wolves", "Wolf", Vector3(12, 0, 0), all)}), Vector3(0), false,
                    {"DebuffSystem"}));
        Frames(2);
        return First("Wolves");
    }

    std::vector<ui::SpawnFloatingNumberComponent> TakeNumbers() {
        std::vector<ui::SpawnFloatingNumberComponent> found;
        auto& requests = engine->world.GetFilter<platform::With<ui::SpawnFloatingNumberComponent>>();
        for (int i = 0; i < requests.Count(); ++i) found.push_back(requests.Get<ui::SpawnFloatingNumberComponent>(i));
        while (!requests.IsEmpty()) engine->world.DestroyEntity(requests.GetEntity(0));
        return found;
    }

    int Sparks() {
        int count = 0;
        for (platform::SceneObject* root : engine->scenes.GetActiveScene()->RootObjects()) {
            if (root->GetBehaviour<platform::ParticleEffect>() && !root->IsDestroyed()) ++count;
        }
        return count;
    }
};

TEST_F(EnemyTest, AnExactKillLeavesZeroWithoutTheHealAndALargerOneHeals) {
    Enemy& wolf = Wolf();
    stats::StatModifier perMine("test", StatType::HealthPerMine, 7, StatModType::Flat);
    Hero().playerStats[StatType::HealthPerMine].AddModifier(perMine);
    Hero().currentHealth.SetValue(20);

    wolf.ApplyDamage(100, combat::DamageType::Normal);
    EXPECT_EQ(wolf.stats.currentHealth, 0);
    EXPECT_FLOAT_EQ(Hero().currentHealth.Value(), 20);

    wolf.stats.currentHealth = 30;
    wolf.ApplyDamage(31, combat::DamageType::Normal);
    EXPECT_EQ(wolf.stats.currentHealth, 0);
    EXPECT_FLOAT_EQ(Hero().currentHealth.Value(), 27);
    Hero().playerStats[StatType::HealthPerMine].RemoveModifier(perMine);
}

TEST_F(EnemyTest, NoDamageChangesNothing) {
    Enemy& wolf = Wolf();
    TakeNumbers();
    const int sparks = Sparks();
    for (const float damage : {0.0f, -5.0f}) {
        wolf.ApplyDamage(damage, combat::DamageType::Normal);
        EXPECT_EQ(wolf.stats.currentHealth, 100);
        EXPECT_LE(wolf.remainingAggressionTime, 0);
        EXPECT_TRUE(TakeNumbers().empty());
        EXPECT_EQ(Sparks(), sparks);
    }
}

struct DamageCase {
    combat::DamageType type;
    const char* key;
    float size;
    float lifetime;
    bool spark;
};

class EnemyDamageTypeTest : public EnemyTest, public ::testing::WithParamInterface<DamageCase> {};

// The number's colour comes from the UI data's table, its size and lifetime
// from the damage type; only plain blows throw sparks.
TEST_P(EnemyDamageTypeTest, NumbersAndSparksFollowTheDamageType) {
    const DamageCase& c = GetParam();
    Enemy& wolf = Wolf();
    Data().uiData.damageColors[c.key] = platform::Color{0.1f, 0.2f, 0.3f, 1};
    TakeNumbers();
    const int sparks = Sparks();
    wolf.ApplyDamage(12.5f, c.type);
    const auto numbers = TakeNumbers();
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(numbers[0].text, "12.5");
    EXPECT_EQ(numbers[0].color.b, 0.3f);
    EXPECT_FLOAT_EQ(numbers[0].size, c.size);
    EXPECT_FLOAT_EQ(numbers[0].timeAlive, c.lifetime);
    EXPECT_FLOAT_EQ(numbers[0].position.y, wolf.hpBar->GetTransform().Position().y);
    EXPECT_EQ(Sparks(), sparks + (c.spark ? 1 : 0));
    EXPECT_FLOAT_EQ(wolf.stats.currentHealth, 87.5f);
}

INSTANTIATE_TEST_SUITE_P(Types, EnemyDamageTypeTest,
                         ::testing::Values(DamageCase{combat::DamageType::Normal, "Normal", 2.8f, 1.2f, true},
                                           DamageCase{combat::DamageType::Range, "Range", 2.8f, 1.2f, false},
                                           DamageCase{combat::DamageType::Fire, "Fire", 1.7f, 0.5f, false},
                                           DamageCase{combat::DamageType::Poison, "Poison", 2.2f, 1.0f, false},
                                           DamageCase{combat::DamageType::Shock, "Shock", 4.2f, 1.6f, false}));

// Every kind is scaled by the hero's gold drop; the bar promises only gold
// with the bonus. A change of the stat rewrites the line at once.
TEST_F(EnemyTest, GoldDropScalesTheLootAndTheBarShowsItOnGoldOnly) {
    Enemy& wolf = Wolf();
    auto amounts = [&wolf] {
        std::vector<float> all;
        for (const auto& loot : wolf.stats.loot) all.push_back(static_cast<ResourcesLoot&>(*loot).amount);
        return all;
    };
    EXPECT_EQ(amounts(), (std::vector<float>{10, 4}));
    const std::string atHundred = wolf.hpBar->costView->GetText();

    stats::StatModifier more("test", StatType::GoldDrop, 50, StatModType::Flat);
    Hero().playerStats[StatType::GoldDrop].AddModifier(more);
    EXPECT_EQ(amounts(), (std::vector<float>{15, 6}));
    EXPECT_NE(wolf.hpBar->costView->GetText(), atHundred);
    EXPECT_NE(wolf.hpBar->costView->GetText().find("15"), std::string::npos);
    EXPECT_NE(wolf.hpBar->costView->GetText().find("4"), std::string::npos);
    EXPECT_EQ(wolf.hpBar->costView->GetText().find("6"), std::string::npos);
    Hero().playerStats[StatType::GoldDrop].RemoveModifier(more);
    EXPECT_EQ(wolf.hpBar->costView->GetText(), atHundred);
}

// The attack clip's blow is at 0.45 s; at two attacks a second it lands
// 0.225 s into an attack, and outside one the timer waits there.
TEST_F(EnemyTest, OutsideAnAttackTheTimerWaitsAtTheBlow) {
    Enemy& wolf = Wolf();
    EXPECT_FLOAT_EQ(wolf.attackTime, 0.225f);
    EXPECT_FLOAT_EQ(wolf.cooldown, 0.5f);
    Seconds(3);
    EXPECT_NE(StateOf(wolf), StateType::Attack);
    EXPECT_FLOAT_EQ(wolf.remainingTimeToAttack, wolf.attackTime);
}

TEST_F(EnemyTest, TheGroupsKillEventReturnsTheEnemyToItsPool) {
    Enemy& wolf = Wolf();
    EnemySpawner& wolves = SpawnerNamed("Wolves");
    wolf.ApplyDamage(1000, combat::DamageType::Normal);
    Seconds(3);
    EXPECT_TRUE(engine->world.Has<core::InPoolMarker>(wolf.entity));
    EXPECT_FALSE(wolf.GetSceneObject().ActiveSelf());
    EXPECT_EQ(wolves.enemiesPool->cachedObjects.size(), 1u);
}

// Effects remove themselves from the enemy's list when told.
class SelfRemovingEffect : public combat::IModifier {
public:
    void Apply(combat::IBuffable& target) override { target.Buffs().push_back(this); }
    void Process(float deltaTime) override { processed += deltaTime; }
    void Remove(combat::IBuffable& target) override {
        ++removed;
        std::erase(target.Buffs(), this);
    }
    float processed = 0;
    int removed = 0;
};

TEST_F(EnemyTest, RemoveDebuffsTakesOffEveryEffect) {
    Enemy& wolf = Wolf();
    SelfRemovingEffect a, b, c;
    for (auto* effect : {&a, &b, &c}) wolf.ApplyBuff(*effect);
    ASSERT_EQ(wolf.buffs.size(), 3u);
    wolf.RemoveDebuffs();
    EXPECT_TRUE(wolf.buffs.empty());
    EXPECT_EQ(a.removed + b.removed + c.removed, 3);
}

// An effect only ticks while the enemy is hurt.
TEST_F(EnemyTest, AnEffectOnAnEnemyAtFullHealthStandsStill) {
    Enemy& wolf = Wolf();
    SelfRemovingEffect burn;
    wolf.ApplyBuff(burn);
    Seconds(1);
    EXPECT_EQ(burn.processed, 0);
    wolf.ApplyDamage(1, combat::DamageType::Fire);
    Frames(1);
    EXPECT_GT(burn.processed, 0);
    wolf.RemoveDebuffs();
}

// The effects pass looks at targets only while one is marked as carrying
// effects: the mark comes with every effect applied and goes once the list is
// empty, and an effect applied after that is run again.
TEST_F(EnemyTest, AnEffectAppliedAfterTheLastOneLeftStillRuns) {
    Enemy& wolf = Wolf();
    auto& carriers = engine->world.GetFilter<platform::With<effects::CarriesEffectsMarker>>();
    EXPECT_TRUE(carriers.IsEmpty());
    wolf.ApplyDamage(1, combat::DamageType::Fire);
    SelfRemovingEffect first;
    wolf.ApplyBuff(first);
    EXPECT_TRUE(carriers.Contains(wolf.entity));
    Frames(1);
    EXPECT_GT(first.processed, 0);
    wolf.RemoveDebuffs();
    Frames(1);
    EXPECT_FALSE(carriers.Contains(wolf.entity));

    SelfRemovingEffect second;
    wolf.ApplyBuff(second);
    wolf.ApplyDamage(1, combat::DamageType::Fire);
    Frames(1);
    EXPECT_GT(second.processed, 0);
    wolf.RemoveDebuffs();
}

// A list set wholesale marks the enemy too.
TEST_F(EnemyTest, SetBuffsMarksTheEnemyForTheEffectsPass) {
    Enemy& wolf = Wolf();
    wolf.ApplyDamage(1, combat::DamageType::Fire);
    SelfRemovingEffect effect;
    wolf.SetBuffs({&effect});
    Frames(1);
    EXPECT_GT(effect.processed, 0);
    wolf.RemoveDebuffs();
}

}  // namespace
}  // namespace zorvic::enemies
