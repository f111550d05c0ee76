/*
 * Exercises the hero's `Player` behaviour from outside: experience, health, incoming and outgoing
 * damage, attack timing, equipment, effects and the health view. A shared fixture registers a fake
 * target query service and can bring a stat to a chosen value, and further fixtures build on it
 * with an animated hero or a hero primed with per-hit bonuses. A typical test makes a hero, sets
 * stats, drives one entry point such as `ApplyDamage`, `ProcessAttack` or `OnAttack`, then reads
 * health, recorded enemy hits and floating numbers. Random outcomes are either forced with a
 * chance of 100 or counted over thousands of draws within a tolerance.
 */
#include "hero/Player.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <nlohmann/json.hpp>

#include "HeroTestSupport.h"
#include "balance/Player.h"
#include "combat/IModifier.h"
#include "combat/ITargetQueries.h"
#include "core/FloatExtension.h"
#include "hero/VisualPlayerEquipment.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/tween/TweenRunner.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "stats/StatModifier.h"

namespace zorvic::hero {
namespace {

using platform::Vector3;
using stats::StatModifier;
using stats::StatModType;
using stats::StatType;

// The target queries, answered by the test.
class FakeQueries : public combat::ITargetQueries {
public:
    std::vector<platform::Entity> TargetsInFront(const platform::Transform& from, float distance) override {
        // An unset callback is an empty `std::function`, and calling one throws
        // `std::bad_function_call`, so a test that sets no answer gets an empty list instead.
        return inFront ? inFront(from, distance) : std::vector<platform::Entity>{};
    }
    std::vector<platform::Entity> EnemiesInRadius(float radius) override {
        return inRadius ? inRadius(radius) : std::vector<platform::Entity>{};
    }
    std::vector<platform::Entity> Chain(int, float, platform::Entity) override { return {}; }

    std::function<std::vector<platform::Entity>(const platform::Transform&, float)> inFront;
    std::function<std::vector<platform::Entity>(float)> inRadius;
};

class PlayerTest : public testing::HeroTest {
protected:
    // The service is given the address of the member, so a test can assign `inFront` or `inRadius`
    // at any point later in its body and the hero's next query sees it.
    PlayerTest() { platform::Service<combat::ITargetQueries>::Set(&queries); }

    // Sets the stat's final value with one flat modifier over its base.
    void SetStat(Player& player, StatType type, float value) {
        // The modifier carries the difference from the current value, so calls stack correctly:
        // AttackSpeed at 100 set to 120 adds 20, and a later call with 240 adds another 120.
        // Setting LifeSteal from 5 to 0 adds -5.
        stats::Stat& stat = player.playerStats[type];
        modifiers_.emplace_back("test", type, value - stat.Value(), StatModType::Flat);
        stat.AddModifier(modifiers_.back());
    }

    // A deque keeps its existing elements in place when one is appended, so a reference or pointer
    // to an earlier modifier stays valid while more are added. A vector could move them on growth.
    std::deque<StatModifier> modifiers_;
    FakeQueries queries;
};

TEST_F(PlayerTest, ANewHeroStartsAtLevelOneWithHalfHealthAndKeepsItAll) {
    Player& player = MakeHero();
    EXPECT_EQ(player.level.Value(), 1);
    EXPECT_EQ(player.exp.Value(), 0);
    EXPECT_EQ(player.currentHealth.Value(), 50);
    EXPECT_EQ(platform::Service<Player>::Find(), &player);
    EXPECT_EQ(platform::Service<economy::ResourcesData>::Find(), &player.resourcesData);
    player.GiveExp(3);
    player.AddHitPoints(-20);

    // A second hero carries on from the first one's values: experience 0 + 3 and health 50 - 20 =
    // 30. Tests that make several heroes must therefore set health themselves before they measure
    // it.
    Player& again = MakeHero();
    EXPECT_EQ(again.level.Value(), 1);
    EXPECT_EQ(again.exp.Value(), 3);
    EXPECT_EQ(again.currentHealth.Value(), 30);
}

TEST_F(PlayerTest, ExperienceRaisesAtMostOneLevelPerCall) {
    Player& player = MakeHero();
    int levelUps = 0;
    int changes = 0;
    player.OnLevelUp.Add([&] { ++levelUps; });
    player.OnExpChanged.Add([&] { ++changes; });
    const float first = balance::Player::GetExp(1);
    const float second = balance::Player::GetExp(2);
    // Enough experience for two levels and one point over. The call pays for level 1 alone, which
    // leaves second + 1, already above the new `needExp`, yet the level stops at 2 and each event
    // fires once.
    player.GiveExp(first + second + 1);
    EXPECT_EQ(player.level.Value(), 2);
    EXPECT_FLOAT_EQ(player.exp.Value(), second + 1);
    EXPECT_FLOAT_EQ(player.needExp, second);
    EXPECT_EQ(levelUps, 1);
    EXPECT_EQ(changes, 1);
    // Adding nothing still runs the level check, so the surplus left by the previous call now buys
    // level 3: second + 1 - second = 1.
    player.GiveExp(0);
    EXPECT_EQ(player.level.Value(), 3);
    EXPECT_FLOAT_EQ(player.exp.Value(), 1);
}

TEST_F(PlayerTest, HealingStopsAtHealthAndDamageHasNoFloorThere) {
    Player& player = MakeHero();
    // Healing is clamped to the Health stat: 50 + 500 ends at 100. The negative amount below then
    // gives 100 - 130 = -30, unlike `ApplyDamage`, which stops at zero.
    player.AddHitPoints(500);
    EXPECT_EQ(player.currentHealth.Value(), 100);
    player.AddHitPoints(-130);
    EXPECT_EQ(player.currentHealth.Value(), -30);
}

// One row of the damage table: the hero's three protective stats, the incoming hit with its type,
// and in `expected` the health that the hit must take from 100. `name` labels the row in a failure
// message.
struct DamageCase {
    const char* name;
    float defense, melee, range;
    combat::DamageType type;
    float hit;
    float expected;
};

TEST_F(PlayerTest, DefenceAndResistancesReduceAHit) {
    // Defence is subtracted first but can take away at most three quarters of the hit, so 100
    // defence against 10 still lets 2.5 through. Resistance then scales what is left, and 100 of
    // it halves the damage: (10 - 2) / 2 = 4, where the reverse order would give 10 / 2 - 2 = 3.
    // In the range and fire rows the resistance that must not apply is 300, so picking the wrong
    // one changes the result.
    const DamageCase cases[] = {
        {"defence caps at three quarters", 100, 0, 0, combat::DamageType::Normal, 10, 2.5f},
        {"flat defence", 4, 0, 0, combat::DamageType::Normal, 10, 6},
        {"range uses range resistance", 0, 300, 100, combat::DamageType::Range, 10, 5},
        {"fire uses melee resistance", 0, 100, 300, combat::DamageType::Fire, 10, 5},
        {"defence then resistance", 2, 100, 0, combat::DamageType::Normal, 10, 4},
        // A hit below zero has no three quarters to keep: it deals nothing, and never heals.
        {"negative hit", 0, 0, 0, combat::DamageType::Normal, -8, 0},
        {"negative hit against defence", 4, 0, 0, combat::DamageType::Normal, -8, 0},
        {"zero hit", 4, 0, 0, combat::DamageType::Normal, 0, 0},
    };
    for (const DamageCase& c : cases) {
        Player& player = MakeHero();
        SetStat(player, StatType::Defense, c.defense);
        SetStat(player, StatType::MeleeResistance, c.melee);
        SetStat(player, StatType::RangeResistance, c.range);
        // Health carries over from the hero of the previous row, so it is put back to 100 before
        // the hit is measured.
        player.currentHealth.SetValue(100);
        // Taking the numbers empties the list, so the count after the hit covers that hit alone.
        TakeFloatingNumbers();
        player.ApplyDamage(c.hit, c.type);
        EXPECT_FLOAT_EQ(player.currentHealth.Value(), 100 - c.expected) << c.name;
        const auto numbers = TakeFloatingNumbers();
        // A hit that deals nothing still shows its number: the zero and negative rows expect
        // exactly one as well.
        ASSERT_EQ(numbers.size(), 1u) << c.name;
        EXPECT_EQ(numbers[0].size, 2.2f);
        EXPECT_EQ(numbers[0].timeAlive, 0.7f);
        EXPECT_EQ(numbers[0].color, (platform::Color{1, 0.2f, 0.2f, 0.9f}));
        EXPECT_FLOAT_EQ(numbers[0].position.y, player.healthBarHeight);
    }
}

TEST_F(PlayerTest, HealthNeverDropsBelowZeroFromAHit) {
    Player& player = MakeHero();
    player.currentHealth.SetValue(3);
    player.ApplyDamage(50, combat::DamageType::Normal);
    EXPECT_EQ(player.currentHealth.Value(), 0);
}

TEST_F(PlayerTest, EvasionHundredHalvesTheHitsAndZeroLetsAllLand) {
    Player& player = MakeHero();
    int evaded = 0;
    const int draws = 4000;
    for (int i = 0; i < draws; ++i) {
        // With health back at 100 before each hit of 1, finding it still at 100 afterwards can
        // only mean that the hit was evaded.
        player.currentHealth.SetValue(100);
        player.ApplyDamage(1, combat::DamageType::Normal);
        if (player.currentHealth.Value() == 100) ++evaded;
    }
    EXPECT_EQ(evaded, 0);
    // This also drains the first batch, so the misses counted further down belong to the second
    // loop.
    for (const auto& number : TakeFloatingNumbers()) EXPECT_NE(number.text, "MISS");

    SetStat(player, StatType::Evasion, 100);
    evaded = 0;
    for (int i = 0; i < draws; ++i) {
        player.currentHealth.SetValue(100);
        player.ApplyDamage(1, combat::DamageType::Normal);
        if (player.currentHealth.Value() == 100) ++evaded;
    }
    // An Evasion of 100 means a chance of one half, not certainty. Of 4000 draws about 2000 are
    // evaded, with a standard deviation near 32, so the allowed 160 is about five deviations and a
    // chance failure is very rare.
    EXPECT_NEAR(evaded, draws / 2, draws * 0.04);
    int misses = 0;
    for (const auto& number : TakeFloatingNumbers()) misses += number.text == "MISS";
    // Each evaded hit must show exactly one MISS number, so the two counts agree exactly even
    // though the draws are random.
    EXPECT_EQ(misses, evaded);
}

TEST_F(PlayerTest, CounterAttackStrikesNearbyEnemiesNowAndThen) {
    Player& player = MakeHero();
    testing::FakeEnemy& enemy = MakeEnemy(Vector3(1, 0, 0));
    const platform::Entity enemyEntity = enemy.GetSceneObject().GetEntity();
    queries.inRadius = [&](float radius) {
        // The check sits inside the callback because the radius is visible nowhere else. It runs
        // when a counter-attack asks for its targets.
        EXPECT_EQ(radius, 3);
        return std::vector<platform::Entity>{enemyEntity};
    };
    const int hits = 2000;
    for (int i = 0; i < hits; ++i) player.ApplyDamage(1, combat::DamageType::Normal);
    EXPECT_TRUE(enemy.hits.empty());  // no CounterAttack stat, no counter-attack

    SetStat(player, StatType::CounterAttack, 7);
    for (int i = 0; i < hits; ++i) {
        player.currentHealth.SetValue(100);
        player.ApplyDamage(1, combat::DamageType::Normal);
    }
    // The chance per hit is about 12 %: 240 counter-attacks are expected from 2000 hits, give or
    // take 60, which is roughly four standard deviations. The stat sets the damage of each strike,
    // not how often it happens.
    EXPECT_NEAR(static_cast<double>(enemy.hits.size()), hits * 0.12, hits * 0.03);
    for (float damage : enemy.hits) EXPECT_EQ(damage, 7);
}

TEST_F(PlayerTest, CounterAttacksInQuickSuccessionLeaveTheHeroAsItWas) {
    platform::TweenRunner tweens;
    platform::Service<platform::TweenRunner>::Set(&tweens);
    Player& player = MakeHero();
    testing::FakeEnemy& enemy = MakeEnemy(Vector3(1, 0, 0));
    const platform::Entity enemyEntity = enemy.GetSceneObject().GetEntity();
    queries.inRadius = [&](float) { return std::vector<platform::Entity>{enemyEntity}; };
    SetStat(player, StatType::CounterAttack, 7);
    const platform::Quaternion rotation = player.GetTransform().Rotation();

    // Each blow lands a frame after the last: the spins and punches overlap.
    for (int frame = 0; frame < 600 && enemy.hits.size() < 3; ++frame) {
        player.currentHealth.SetValue(100);
        player.ApplyDamage(1, combat::DamageType::Normal);
        tweens.Update(1.0f / 60, 1.0f / 60);
    }
    ASSERT_EQ(enemy.hits.size(), 3u);
    // One more second of tween time without hits lets the running spins and punches finish before
    // the pose is measured.
    for (int frame = 0; frame < 60; ++frame) tweens.Update(1.0f / 60, 1.0f / 60);

    const Vector3 scale = player.GetTransform().LocalScale();
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(scale[axis], 1, 1e-4) << axis;
    // A quaternion and its negative describe the same rotation, so the absolute value of the dot
    // product is compared with 1. A hero left partly through a spin would give less.
    EXPECT_NEAR(std::abs(glm::dot(player.GetTransform().Rotation(), rotation)), 1, 1e-4);
}

// Adds a hero with a real animator, whose attack clip lasts one second and has its hit event at a
// time chosen by the test. The tests then step `ProcessAttack` by hand, one fixed step per frame,
// which makes the frame counts repeatable.
class AttackTimingTest : public PlayerTest {
protected:
    Player& HeroWithAnimator(float hitEventTime) {
        // The hit moment is spliced between two raw string pieces as plain text, so 0.33 becomes
        // 0.330000 in the JSON. It should lie between the trail events at 0.1 and 0.8 to keep the
        // events in time order.
        controller_ = platform::AnimatorController::FromJson(
            nlohmann::json::parse(R"({"parameters": [{"name": "AnimationState", "type": "int"},
                                                     {"name": "AttackSpeed", "type": "float", "default": 1}],
                "clips": [{"name": "Attack", "length": 1, "events": [
                    {"time": 0.1, "function": "TrailStart"}, {"time": )" +
                                  std::to_string(hitEventTime) + R"(, "function": "Empty"},
                    {"time": 0.8, "function": "TrailEnd"}]}],
                "states": [{"name": "Idle"}, {"name": "Attack", "clip": "Attack"}],
                "defaultState": "Idle"})"),
            "Hero.json");
        // The animator is added in the setup callback, so the hero already has it when `MakeHero`
        // returns and the first stat change can set its speed.
        return MakeHero(Vector3{0}, [&](Player& player) {
            player.GetSceneObject().AddBehaviour<platform::Animator>(controller_);
        });
    }

    std::shared_ptr<const platform::AnimatorController> controller_;
};

TEST_F(AttackTimingTest, AttackSpeed120GivesOneSecondCooldownAndTheHitMoment) {
    Player& player = HeroWithAnimator(0.33f);
    EXPECT_FLOAT_EQ(player.cooldown, 1.9f);  // defaults until the stat first changes
    EXPECT_FLOAT_EQ(player.attackTime, 0.3f);
    SetStat(player, StatType::AttackSpeed, 120);
    // The expected cooldown is 120 / AttackSpeed: 120 gives 1 s and 240 gives 0.5 s. The clip is
    // sped up to match: its event at 0.33 s, played at 1.1, comes after 0.3 s, and at 2.2 after
    // 0.15 s. If `attackTime` and the animator speed drift apart, the damage no longer falls on
    // the visible blow.
    EXPECT_FLOAT_EQ(player.cooldown, 1);
    EXPECT_FLOAT_EQ(player.attackTime, 0.3f);
    EXPECT_FLOAT_EQ(player.remainingTime, 1);
    EXPECT_FLOAT_EQ(player.animator->GetFloat("AttackSpeed"), 1.1f);

    SetStat(player, StatType::AttackSpeed, 240);
    EXPECT_FLOAT_EQ(player.cooldown, 0.5f);
    EXPECT_FLOAT_EQ(player.attackTime, 0.15f);
    EXPECT_FLOAT_EQ(player.animator->GetFloat("AttackSpeed"), 2.2f);
}

TEST_F(AttackTimingTest, HitsLandOncePerCooldownWhileTheTargetStaysInRange) {
    Player& player = HeroWithAnimator(0.33f);
    SetStat(player, StatType::AttackSpeed, 120);
    testing::FakeEnemy& enemy = MakeEnemy(Vector3(1, 0, 0));
    player.target = enemy.GetSceneObject().GetEntity();
    std::vector<int> hitFrames;
    std::vector<int> swingStarts;
    int lastState = 0;
    // Hits are expected at frame 61 and then about every 60 frames, so the tenth comes near frame
    // 601 and the eleventh near 661. Stopping at 610 leaves room for a frame of rounding on either
    // side.
    for (int frame = 1; frame <= 610; ++frame) {
        player.attackState = true;  // what PlayerSystem does each frame while in range
        const std::size_t before = enemy.hits.size();
        player.ProcessAttack(platform::Time::kFixedStep);
        if (enemy.hits.size() > before) hitFrames.push_back(frame);
        const int state = player.animator->GetInteger("AnimationState");
        // State 2 is the swing. Only the change into it is recorded, since the value can stay at 2
        // for many frames.
        if (state == 2 && lastState != 2) swingStarts.push_back(frame);
        lastState = state;
    }
    ASSERT_EQ(hitFrames.size(), 10u);
    EXPECT_EQ(hitFrames.front(), 61);  // the timer passes zero after one second
    // The one-frame tolerance absorbs the rounding that builds up as a float timer is reduced by a
    // sixtieth of a second each step.
    for (std::size_t i = 1; i < hitFrames.size(); ++i) EXPECT_NEAR(hitFrames[i] - hitFrames[i - 1], 60, 1);
    ASSERT_FALSE(swingStarts.empty());
    // The swing starts attackTime (0.3 s, 18 frames) before the hit.
    EXPECT_NEAR(hitFrames.front() - swingStarts.front(), 18, 1);
}

TEST_F(AttackTimingTest, WithoutTheAttackStateTheTimerWaitsReadyAndASwingCanBeAbandoned) {
    Player& player = HeroWithAnimator(0.33f);
    SetStat(player, StatType::AttackSpeed, 120);
    testing::FakeEnemy& enemy = MakeEnemy(Vector3(1, 0, 0));
    player.target = enemy.GetSceneObject().GetEntity();
    // Five seconds without the attack state are far more than the one-second cooldown. The timer
    // runs down from 1 and then holds at `attackTime`, 0.3, so a hero that comes into range needs
    // just the swing and not a whole cooldown.
    for (int frame = 0; frame < 300; ++frame) player.ProcessAttack(platform::Time::kFixedStep);
    EXPECT_TRUE(enemy.hits.empty());
    EXPECT_FLOAT_EQ(player.remainingTime, player.attackTime);

    // Ready: the swing begins at once and lands attackTime later.
    int frames = 0;
    while (enemy.hits.empty() && frames < 100) {
        player.attackState = true;
        player.ProcessAttack(platform::Time::kFixedStep);
        ++frames;
    }
    EXPECT_NEAR(frames, 18, 1);

    // Start the next swing, then let the state drop halfway through it.
    player.remainingTime = player.attackTime - 0.01f;
    player.attackState = true;
    player.ProcessAttack(platform::Time::kFixedStep);
    EXPECT_EQ(player.animator->GetInteger("AnimationState"), 2);
    player.attackState = false;
    for (int frame = 0; frame < 120; ++frame) player.ProcessAttack(platform::Time::kFixedStep);
    // The one hit is the earlier one. Two seconds without the attack state add none, so a swing
    // that has begun does not land by itself.
    EXPECT_EQ(enemy.hits.size(), 1u);
}

// Notes each target it is applied to and sums the time it is given, without changing either. The
// recorded pointers are not owned and are good only while their targets live.
class RecordingModifier : public combat::IModifier {
public:
    void Apply(combat::IBuffable& target) override { applied.push_back(&target); }
    void Process(float deltaTime) override { processed += deltaTime; }
    void Remove(combat::IBuffable&) override {}
    std::vector<combat::IBuffable*> applied;
    float processed = 0;
};

// An enemy stand-in that effects can attach to.
class BuffableEnemy : public testing::FakeEnemy, public combat::IBuffable {
public:
    // One object plays both roles: it is the damage receiver through `FakeEnemy` and the effect
    // target through `IBuffable`. The parts it lacks are returned as null, so effects used with it
    // must cope without a mesh, an animator or a state controller.
    combat::IDamagable& Damagable() override { return *this; }
    platform::Transform& Transform() override { return GetTransform(); }
    platform::SceneObject* SkinnedMeshRenderer() override { return nullptr; }
    platform::Animator* Animator() override { return nullptr; }
    combat::IStateController* StateController() override { return nullptr; }
    StatMap& Stats() override { return stats; }
    std::vector<combat::IModifier*>& Buffs() override { return buffs; }
    void SetBuffs(std::vector<combat::IModifier*> value) override { buffs = std::move(value); }
    // The modifier decides what attaching means. This method adds nothing to `buffs` itself, so a
    // modifier that wants to be listed must do that in its own `Apply`.
    void ApplyBuff(combat::IModifier& modifier) override { modifier.Apply(*this); }
    void ProcessBuffs(float) override {}
    StatMap stats;
    std::vector<combat::IModifier*> buffs;
};

// Starts from a hero whose critical hits and life steal are certain, so one attack shows each
// bonus without any drawing of chances. Tests that need a plain hit lower the stat again.
class OnAttackTest : public PlayerTest {
protected:
    OnAttackTest() : player(MakeHero()) {
        SetStat(player, StatType::Crit, 100);
        SetStat(player, StatType::WoodPerHit, 2);
        SetStat(player, StatType::StonePerHit, 3);
        SetStat(player, StatType::LifeSteal, 5);
        SetStat(player, StatType::LifeSteelChance, 100);
        player.attackModifiers.push_back(&onHit);
        // Half health leaves room under the cap of 100, so a life steal of 5 shows as 55 instead
        // of being clamped away.
        player.currentHealth.SetValue(50);
    }

    BuffableEnemy& MakeBuffableEnemy(Vector3 position) {
        platform::SceneObject& object = scene.CreateObject("Enemy");
        object.transform.SetPosition(position);
        auto& enemy = object.AddBehaviour<BuffableEnemy>();
        // The enemy is passed twice, once as the damage receiver and once as the effect target.
        // The marker then goes on the entity that comes back, which registers it as an enemy and
        // not a resource node.
        world.Set<combat::EnemyTargetMarker>(AddAttackTarget(object, enemy, &enemy));
        return enemy;
    }

    Player& player;
    RecordingModifier onHit;
};

TEST_F(OnAttackTest, HitsOnNodesAreNeverCriticalAndGiveNothingPerHit) {
    auto& tree = MakeNode(economy::ResourceType::Wood, Vector3(1, 0, 0));
    scene.RunFirstFrames();
    player.target = tree.entity;
    TakeFloatingNumbers();
    for (int i = 0; i < 3; ++i) player.OnAttack();
    // Three plain hits of 10, each scaled by the node's `miningCoef`, come off a starting amount
    // of 10. A critical hit among them would take twice its share.
    EXPECT_FLOAT_EQ(tree.amount.Value(), 10 - 3 * 10 * tree.miningCoef);  // Attack 10, never doubled
    EXPECT_EQ(player.resourcesData[economy::ResourceType::Wood], 0);
    EXPECT_EQ(player.resourcesData[economy::ResourceType::Stone], 0);
    EXPECT_EQ(player.currentHealth.Value(), 50);
    EXPECT_TRUE(onHit.applied.empty());
    // 6.5 is the size of a critical hit's number, as the enemy test below expects.
    for (const auto& number : TakeFloatingNumbers()) EXPECT_NE(number.size, 6.5f);
    EXPECT_EQ(platform::Time::timeScale, 1);
}

TEST_F(OnAttackTest, HitsOnEnemiesCanBeCriticalAndCarryTheHitBonuses) {
    BuffableEnemy& enemy = MakeBuffableEnemy(Vector3(1, 0, 0));
    player.target = enemy.GetSceneObject().GetEntity();
    TakeFloatingNumbers();
    player.OnAttack();
    ASSERT_EQ(enemy.hits.size(), 1u);
    // A critical hit is random within a band, here 19.6 to 20.4, so the bounds are checked instead
    // of one value.
    EXPECT_GE(enemy.hits[0], 10 * 2 * 0.98f);  // Attack x CritMult 200 % x 0.98..1.02
    EXPECT_LE(enemy.hits[0], 10 * 2 * 1.02f);
    EXPECT_EQ(player.resourcesData[economy::ResourceType::Wood], 2);
    EXPECT_EQ(player.resourcesData[economy::ResourceType::Stone], 3);
    EXPECT_EQ(player.currentHealth.Value(), 55);
    ASSERT_EQ(onHit.applied.size(), 1u);
    EXPECT_EQ(onHit.applied[0], static_cast<combat::IBuffable*>(&enemy));
    const auto numbers = TakeFloatingNumbers();
    // The single number belongs to the hit. The life steal of 5 heals without showing a number of
    // its own.
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(numbers[0].size, 6.5f);
    EXPECT_EQ(numbers[0].timeAlive, 1.6f);
    EXPECT_EQ(numbers[0].color, (platform::Color{1, 0, 0, 1}));
    // The text is built from the damage the enemy really received, so the random spread has to be
    // drawn once and shared by the hit and its number.
    EXPECT_EQ(numbers[0].text, core::FloatExtension::Format(enemy.hits[0]));
}

TEST_F(OnAttackTest, LifeStealZeroNeverHealsWhateverItsChance) {
    // The chance stays at 100 from the fixture, so the heal is drawn every time and the amount
    // alone has to keep health at 50.
    SetStat(player, StatType::LifeSteal, 0);
    testing::FakeEnemy& enemy = MakeEnemy(Vector3(1, 0, 0));
    player.target = enemy.GetSceneObject().GetEntity();
    for (int i = 0; i < 20; ++i) player.OnAttack();
    EXPECT_EQ(player.currentHealth.Value(), 50);
}

TEST_F(OnAttackTest, ATargetThatIsGoneTakesNothing) {
    testing::FakeEnemy& enemy = MakeEnemy(Vector3(1, 0, 0));
    player.target = enemy.GetSceneObject().GetEntity();
    // The hero keeps the entity of an object that no longer exists, which differs from the null
    // entity tried afterwards. Once the destroyed objects are flushed, `enemy` must not be used,
    // so the check goes through the hero.
    enemy.GetSceneObject().Destroy();
    scene.FlushDestroyed();
    player.OnAttack();
    // The fixture grants 2 wood for a hit on an enemy, so zero wood shows that the attack stopped
    // before its hit bonuses.
    EXPECT_EQ(player.resourcesData[economy::ResourceType::Wood], 0);
    player.target = platform::Entity::Null();
    player.OnAttack();
    EXPECT_EQ(player.resourcesData[economy::ResourceType::Wood], 0);
}

TEST_F(OnAttackTest, SplashNeverHitsTheMainTargetTwice) {
    // Without a critical hit the damage is exactly 10 and has no random spread, which allows the
    // exact comparisons below.
    SetStat(player, StatType::Crit, 0);
    SetStat(player, StatType::Splash, 50);
    SetStat(player, StatType::SplashChance, 100);
    testing::FakeEnemy& main = MakeEnemy(Vector3(1, 0, 0));
    testing::FakeEnemy& left = MakeEnemy(Vector3(1, 0, 1));
    auto& stone = MakeNode(economy::ResourceType::Stone, Vector3(1, 0, -1));
    scene.RunFirstFrames();
    const platform::Entity mainEntity = main.GetSceneObject().GetEntity();
    player.target = mainEntity;
    queries.inFront = [&](const platform::Transform&, float) {
        // The main target is listed on purpose, as a real query in front of the hero could return
        // it. Without a check for it, its hits would read 10 and 5.
        return std::vector<platform::Entity>{mainEntity, left.GetSceneObject().GetEntity(), stone.entity};
    };
    player.OnAttack();
    EXPECT_EQ(main.hits, std::vector<float>{10});
    // Splash is a percentage of the hit: 50 % of 10 is 5.
    EXPECT_EQ(left.hits, std::vector<float>{5});
    EXPECT_FLOAT_EQ(stone.amount.Value(), 10 - 5 * stone.miningCoef);  // nodes in front take the splash too
}

// An item whose answers are plain public fields, so each test fills in just what it needs. It owns
// neither the stat modifiers nor the on-hit effect, so both must outlive the time the item is
// worn.
class PlainItem : public IEquippable {
public:
    const std::vector<StatModifier*>& EquipStats() const override { return stats; }
    bool IsEquipment() const override { return equipment; }
    combat::IModifier* OnHitModifier() const override { return onHit; }
    VisualItem Visual() const override { return visual; }
    std::vector<StatModifier*> stats;
    bool equipment = true;
    combat::IModifier* onHit = nullptr;
    VisualItem visual;
};

TEST_F(PlayerTest, EquippingAndUnequippingLeavesEveryStatAsBefore) {
    Player& player = MakeHero();
    platform::SceneObject& hand = scene.CreateObject("Hand", &player.GetTransform());
    platform::SceneObject& fist = scene.CreateObject("Fist", &hand.transform);
    auto& visuals = player.GetSceneObject().AddBehaviour<VisualPlayerEquipment>();
    visuals.visualSlots.push_back(VisualSlot{true, &fist, "Weapon", &hand, nullptr});
    player.visualPlayerEquipment = &visuals;

    std::vector<float> before;
    // Every stat is recorded, not just the two the sword changes. The comparison after `Unequip`
    // is exact, so even a small floating-point remainder would fail it.
    for (const auto& stat : player.playerStats.Stats()) before.push_back(stat->Value());
    StatModifier attack("Sword", StatType::Attack, 15, StatModType::Flat);
    StatModifier speed("Sword", StatType::AttackSpeed, 20, StatModType::PercentAdd);
    StatModifier mine("Sword", StatType::MineIncome, 5, StatModType::Flat);  // no such hero stat: skipped
    RecordingModifier burn;
    PlainItem sword;
    sword.stats = {&attack, &speed, &mine};
    sword.onHit = &burn;
    sword.visual = VisualItem{"Weapon", "Sword", platform::Color{0, 1, 0, 1}, "FireBlade", true};

    player.Equip(sword);
    // Flat adds to the base, 10 + 15 = 25, and PercentAdd scales it, 100 x 1.2 = 120.
    EXPECT_EQ(player.Stat(StatType::Attack), 25);
    EXPECT_EQ(player.Stat(StatType::AttackSpeed), 120);
    EXPECT_EQ(player.attackModifiers, std::vector<combat::IModifier*>{&burn});
    ASSERT_NE(visuals.visualSlots[0].currentObject, nullptr);
    EXPECT_EQ(visuals.visualSlots[0].currentObject->name, "Sword");
    EXPECT_FALSE(fist.ActiveSelf());
    // The same name is used by an event in the attack clip of the timing tests. Called directly
    // here, it must reach the weapon model now in the slot.
    player.TrailStart();
    EXPECT_TRUE(visuals.visualSlots[0].currentObject->GetBehaviour<VisualEquipment>()->trailEmitting);

    player.Unequip(sword);
    std::vector<float> after;
    for (const auto& stat : player.playerStats.Stats()) after.push_back(stat->Value());
    EXPECT_EQ(after, before);
    EXPECT_TRUE(player.attackModifiers.empty());
    EXPECT_EQ(visuals.visualSlots[0].currentObject, nullptr);
    EXPECT_TRUE(fist.ActiveSelf());

    // A second weapon put on over the first replaces its model: none is left behind.
    PlainItem axe;
    axe.visual = VisualItem{"Weapon", "Axe", platform::Color{1, 1, 1, 1}, "", true};
    player.Equip(sword);
    player.Equip(axe);
    const auto models = [&] {
        std::vector<std::string> names;
        for (const platform::Transform* child : hand.transform.Children()) {
            // Nothing in this test flushes destroyed objects, so a model that was removed may
            // still be among the hand's children and has to be skipped.
            if (!child->GetSceneObject().IsDestroyed()) names.push_back(child->GetSceneObject().name);
        }
        return names;
    };
    EXPECT_EQ(models(), (std::vector<std::string>{"Fist", "Axe"}));
    player.Unequip(axe);
    EXPECT_EQ(models(), std::vector<std::string>{"Fist"});
    // The sword's model was already replaced by the axe, so taking the sword off must cope with an
    // empty slot and leave the fist visible.
    player.Unequip(sword);
    EXPECT_EQ(models(), std::vector<std::string>{"Fist"});
    EXPECT_TRUE(fist.ActiveSelf());

    // A ring is not equipment: stats only.
    PlainItem ring;
    ring.equipment = false;
    // The ring reuses the sword's modifier, so the sword must be off by now. Attack 10 + 15 = 25
    // then shows that it counts once.
    ring.stats = {&attack};
    ring.onHit = &burn;
    player.Equip(ring);
    EXPECT_EQ(player.Stat(StatType::Attack), 25);
    EXPECT_TRUE(player.attackModifiers.empty());
    player.Unequip(ring);
    EXPECT_EQ(player.Stat(StatType::Attack), 10);
}

// Removes itself from the hero's buffs when it runs out.
class ExpiringBuff : public combat::IModifier {
public:
    ExpiringBuff(Player& player, int frames) : player_(player), frames_(frames) {}
    void Apply(combat::IBuffable& target) override { target.Buffs().push_back(this); }
    void Process(float) override {
        ++processed;
        // The count drops before the test, so a buff made with 1 frame goes in its first
        // `Process`. Removing itself there shortens the list that the hero is walking, so that
        // walk must reread the size on each step and hold no iterator.
        if (--frames_ <= 0) Remove(player_);
    }
    void Remove(combat::IBuffable& target) override { std::erase(target.Buffs(), this); }
    int processed = 0;

private:
    Player& player_;
    int frames_;
};

TEST_F(PlayerTest, ProcessTicksEffectsAndEarnsPassiveGold) {
    Player& player = MakeHero();
    SetStat(player, StatType::GoldIncome, 6);
    RecordingModifier onHit;
    player.attackModifiers.push_back(&onHit);
    ExpiringBuff first(player, 1);
    ExpiringBuff second(player, 3);
    player.ApplyBuff(first);
    player.ApplyBuff(second);
    player.Process(0.5f);
    // Gold income is per second: 6 x 0.5 s = 3.
    EXPECT_FLOAT_EQ(player.resourcesData[economy::ResourceType::Gold], 3);
    // Modifiers in `attackModifiers` are ticked by `Process` too, with the same time step as the
    // hero's own buffs.
    EXPECT_FLOAT_EQ(onHit.processed, 0.5f);
    // The first removed itself while the list was walked by index: the second
    // moved into its place and waits for the next frame.
    EXPECT_EQ(first.processed, 1);
    EXPECT_EQ(second.processed, 0);
    EXPECT_EQ(player.buffs, std::vector<combat::IModifier*>{&second});
    player.Process(0.5f);
    EXPECT_EQ(second.processed, 1);
}

TEST_F(PlayerTest, HealthViewShowsFractionLabelAndColour) {
    platform::Image image;
    platform::Text text;
    // The widgets are attached in the setup callback because the view is already filled in when
    // `MakeHero` returns: 50 of 100 gives a fill of 0.5 and the label 50.
    Player& player = MakeHero(Vector3{0}, [&](Player& p) {
        p.healthImage = &image;
        p.healthText = &text;
    });
    EXPECT_FLOAT_EQ(image.FillAmount(), 0.5f);
    EXPECT_EQ(text.GetText(), "50");
    EXPECT_EQ(image.color, (platform::Color{0x2E / 255.0f, 0xE5 / 255.0f, 0x2E / 255.0f, 1}));
    player.currentHealth.SetValue(25);
    player.UpdateHealthView();
    // Half health shows green and a quarter shows red, so the change of colour lies somewhere
    // between the two.
    EXPECT_EQ(image.color, (platform::Color{1, 0, 0, 1}));
}

}  // namespace
}  // namespace zorvic::hero
