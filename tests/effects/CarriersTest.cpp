// The carriers and effects proper on the hero and on test targets: stuns and
// their immunity, the lightning chain, the fire aura, poison stacks, slow and
// weakening, and how the effects' timers run, freeze and end.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "EffectsTestSupport.h"
#include "core/FloatExtension.h"
#include "effects/Bash.h"
#include "effects/BashEffect.h"
#include "effects/BashImmune.h"
#include "effects/BurnEffect.h"
#include "effects/CarriesEffectsMarker.h"
#include "effects/ChainLine.h"
#include "effects/DebuffSystem.h"
#include "effects/EffectLook.h"
#include "effects/EffectsRegistration.h"
#include "effects/Electro.h"
#include "effects/FXConfig.h"
#include "effects/Fire.h"
#include "effects/IAttacker.h"
#include "effects/Poison.h"
#include "effects/Slow.h"
#include "hero/HeroRegistration.h"
#include "platform/base/DataError.h"
#include "platform/frame/PlatformRegistration.h"
#include "platform/scene/BehaviourRegistry.h"
#include "platform/scene/ParticleEffect.h"
#include "platform/scene/SystemRegistry.h"
#include "platform/scene/TemplateLibrary.h"

namespace zorvic::effects {
namespace {

using combat::DamageType;
using platform::Entity;
using platform::Vector3;
using stats::StatType;
using testing::BuffTarget;

// An attacker with a stat table of its own (the hero has no Bash stat).
class StubAttacker : public IAttacker {
public:
    StubAttacker(platform::World& world, platform::Scene& scene) : world_(world), scene_(scene) {}
    Vector3 AttackerPosition() override { return Vector3(0); }
    Entity CurrentTarget() override { return {}; }
    // Returns no further targets, so a carrier that asks this attacker finds nobody else around.
    std::vector<Entity> ChainTargets(int, float, Entity) override { return {}; }
    std::vector<Entity> EnemiesInRadius(float) override { return {}; }
    // Every kind but Bash yields null, the answer for a stat the attacker does not have.
    stats::Stat* AttackerStat(StatType type) override { return type == StatType::Bash ? &bash : nullptr; }
    platform::World& AttackerWorld() override { return world_; }
    platform::Scene& AttackerScene() override { return scene_; }
    const FXConfig& Fx() override { return fx; }

    // Public so that a test can set `baseValue`; the tests call `Refresh` after doing so, before
    // the chance is used.
    stats::Stat bash{"Bash", StatType::Bash, 0};
    FXConfig fx;

private:
    platform::World& world_;
    platform::Scene& scene_;
};

// Counts the particle effects of one name in the whole scene, children included, since an effect
// may hang below its target. Objects already marked as destroyed are left out even if they are
// still in the tree.
int CountParticles(platform::Scene& scene, const std::string& name) {
    int count = 0;
    // A `std::function`, because the visitor has to call itself for the children.
    std::function<void(platform::SceneObject&)> visit = [&](platform::SceneObject& object) {
        if (!object.IsDestroyed() && object.GetBehaviour<platform::ParticleEffect>() && object.name == name) ++count;
        for (platform::Transform* child : object.transform.Children()) visit(child->GetSceneObject());
    };
    for (platform::SceneObject* root : scene.RootObjects()) visit(*root);
    return count;
}

class CarriersTest : public testing::EffectsTest {
protected:
    StubAttacker attacker{world, scene};
};

// Two clocks run separately here: `bash.Process` advances the carrier's 1.5 s cooldown, and `Run`
// advances the effects on the target. A successful stun puts on the 1.5 s stun together with a 3 s
// immunity, so the immunity outlasts the stun by as much again.
TEST_F(CarriersTest, BashStunsOncePerCooldownAndNeverWithinThreeSecondsOfTheLastStun) {
    BuffTarget& target = Target();
    auto& animator = target.GetSceneObject().AddBehaviour<platform::Animator>();
    target.animator = &animator;
    Bash bash;
    bash.particles = "StunStars";
    bash.SetAttacker(&attacker);
    // A stat of 100 makes the roll certain, so the outcome does not depend on chance.
    attacker.bash.baseValue = 100;
    attacker.bash.Refresh();

    bash.Apply(target);  // the first 1.5 s of play: not ready
    EXPECT_TRUE(target.buffs.empty());
    bash.Process(1.5f);
    ASSERT_TRUE(bash.isBashReady);
    bash.Apply(target);
    ASSERT_TRUE(FirstBuff<BashEffect>(target));
    EXPECT_TRUE(FirstBuff<BashImmune>(target));
    EXPECT_TRUE(target.bashed);
    EXPECT_EQ(animator.speed, 0);
    EXPECT_EQ(CountParticles(scene, "StunStars"), 1);
    EXPECT_FALSE(bash.isBashReady);

    Run(target, 1.5f);  // the stun ends, the immunity has 1.5 s left
    EXPECT_FALSE(FirstBuff<BashEffect>(target));
    EXPECT_TRUE(FirstBuff<BashImmune>(target));
    EXPECT_FALSE(target.bashed);
    EXPECT_EQ(animator.speed, 1);
    EXPECT_EQ(CountParticles(scene, "StunStars"), 0);

    bash.Process(1.5f);
    bash.Apply(target);  // ready and lucky, but the target is immune: the chance is spent
    EXPECT_FALSE(FirstBuff<BashEffect>(target));
    EXPECT_FALSE(bash.isBashReady);

    // Together with the first 1.5 s this makes up the 3 s of immunity, so no effect is left and
    // the next ready hit stuns again.
    Run(target, 1.5f);
    EXPECT_TRUE(target.buffs.empty());
    bash.Process(1.5f);
    bash.Apply(target);
    EXPECT_TRUE(FirstBuff<BashEffect>(target));
}

// The roll is random, so it is repeated 200 times. The bash is still ready after the last hit: a
// failed roll does not use up the cooldown, unlike a lucky one that meets an immune target.
TEST_F(CarriersTest, ABashStatOfZeroNeverStuns) {
    BuffTarget& target = Target();
    Bash bash;
    bash.SetAttacker(&attacker);
    for (int i = 0; i < 200; ++i) {
        bash.Process(1.5f);
        bash.Apply(target);
    }
    EXPECT_TRUE(target.buffs.empty());
    EXPECT_TRUE(bash.isBashReady);
}

// Each stack runs on a timer of its own and lasts 6 s with one tick per second. Of the four later
// applications two fill the limit of 3 and the other two are dropped.
TEST_F(CarriersTest, PoisonStacksUpToItsLimitWithoutRefreshAndTicksOncePerSecond) {
    BuffTarget& target = Target(Vector3(0, 0, 1), 90);
    Poison poison;
    poison.damage = 5;
    poison.count = 3;
    poison.Apply(target);
    Run(target, 2);  // the first stack is 2 s in when the others come
    for (int i = 0; i < 4; ++i) poison.Apply(target);
    EXPECT_EQ(CountBuffs<PoisonEffect>(target), 3);
    const float firstLeft = FirstBuff<PoisonEffect>(target)->duration;
    EXPECT_NEAR(firstLeft, 4, 1e-3);  // at the cap nothing is refreshed

    // 24 steps of 0.25 s make 6 s. By then the first stack has given 2 + 4 = 6 ticks and one later
    // stack 6, while the stack that missed a step stands at 5.75 s with 5 ticks: 17 in all. One
    // more step brings the 18th.
    for (int step = 0; step < 24; ++step) target.ProcessBuffs(0.25f);
    // The stack behind the first one waited a step when the first ran out
    // (the list shifted under the walk), so it ends one step later.
    EXPECT_EQ(target.hits.size(), 17u);
    EXPECT_EQ(CountBuffs<PoisonEffect>(target), 1);
    target.ProcessBuffs(0.25f);
    EXPECT_TRUE(target.buffs.empty());
    EXPECT_EQ(target.hits.size(), 18u);  // three stacks, six ticks each
    for (DamageType type : target.types) EXPECT_EQ(type, DamageType::Poison);
}

TEST_F(CarriersTest, SlowAndEnfeebleReplaceTheirLastInstanceOnTheHero) {
    hero::Player& hero = MakeHero();
    struct Case {
        StatType stat;
        std::function<std::unique_ptr<ACarrier>(float value, float seconds)> make;
    };
    // Both carriers are built through a common signature, so the same steps and numbers run for
    // each.
    const std::vector<Case> cases = {
        {StatType::Speed,
         [](float value, float seconds) {
             auto slow = std::make_unique<Slow>();
             slow->slowValue = value;
             slow->duration = seconds;
             return slow;
         }},
        {StatType::Attack, [](float value, float seconds) {
             auto enfeeble = std::make_unique<Enfeeble>();
             enfeeble->decreasingValue = value;
             enfeeble->duration = seconds;
             return enfeeble;
         }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(stats::StatTypeName(c.stat)));
        const float base = hero.Stat(c.stat);
        auto first = c.make(50, 2);
        auto second = c.make(30, 3);
        first->Apply(hero);
        EXPECT_FLOAT_EQ(hero.Stat(c.stat), base * 0.5f);
        second->Apply(hero);
        ASSERT_EQ(hero.buffs.size(), 1u);
        EXPECT_FLOAT_EQ(hero.Stat(c.stat), base * 0.7f);
        EXPECT_FLOAT_EQ(dynamic_cast<ATimedEffect*>(hero.buffs[0])->duration, 3);
        // Stops just short of the 3 s of the second effect and then steps past it, which avoids
        // testing on the exact end, where rounding of the steps could decide.
        Run(hero, 2.9f);
        EXPECT_FLOAT_EQ(hero.Stat(c.stat), base * 0.7f);
        Run(hero, 0.2f);
        EXPECT_TRUE(hero.buffs.empty());
        EXPECT_FLOAT_EQ(hero.Stat(c.stat), base);
    }
}

// The effect is refused as a whole: one without a stat to change must not sit in the list and use
// up its time there.
TEST_F(CarriersTest, AStatEffectOnATargetWithoutThatStatIsNotTaken) {
    BuffTarget& enemy = Target();
    Slow slow;
    slow.slowValue = 40;
    slow.duration = 2;
    slow.Apply(enemy);
    EXPECT_TRUE(enemy.buffs.empty());
}

// An effect depends on the carrier that applied it, so the carrier's end has to remove it from the
// target and undo its change to the stat. The inner scope ends both carriers while the hero and
// the enemy live on.
TEST_F(CarriersTest, ACarrierThatGoesTakesItsEffectsOffLivingTargets) {
    hero::Player& hero = MakeHero();
    BuffTarget& enemy = Target();
    const float speed = hero.Stat(StatType::Speed);
    {
        Slow slow;
        slow.slowValue = 50;
        slow.duration = 10;
        slow.Apply(hero);
        Poison poison;
        poison.count = 2;
        poison.Apply(enemy);
        // Shows that both effects were really on, without which the checks after the scope would
        // prove nothing.
        EXPECT_LT(hero.Stat(StatType::Speed), speed);
        EXPECT_EQ(enemy.buffs.size(), 1u);
    }
    EXPECT_TRUE(hero.buffs.empty());
    EXPECT_TRUE(enemy.buffs.empty());
    EXPECT_FLOAT_EQ(hero.Stat(StatType::Speed), speed);
}

// The effects pass moves timers only on a target that is alive, below full health and not in the
// pool. The four targets differ in just that, and only the hurt one loses time: 6 s becomes about
// 5 s, with one tick.
TEST_F(CarriersTest, EffectsFreezeOnAFullHealthOrDeadTargetAndRunOnAHurtOne) {
    systems.AddUpdate(std::make_unique<DebuffSystem>());
    BuffTarget& full = Target(Vector3(0, 0, 1), 100);
    BuffTarget& hurt = Target(Vector3(0, 0, 2), 60);
    BuffTarget& dead = Target(Vector3(0, 0, 3), 0);
    BuffTarget& pooled = Target(Vector3(0, 0, 4), 60);
    // The pooled target has the same 60 health as the hurt one, so only this marker can be what
    // freezes it.
    world.Set<core::InPoolMarker>(EntityOf(pooled));
    Poison poison;
    poison.damage = 1;
    poison.count = 1;
    for (BuffTarget* target : {&full, &hurt, &dead, &pooled}) poison.Apply(*target);

    Frames(61);  // a little over a second of frames
    EXPECT_FLOAT_EQ(FirstBuff<PoisonEffect>(full)->duration, 6);
    EXPECT_FLOAT_EQ(FirstBuff<PoisonEffect>(dead)->duration, 6);
    EXPECT_FLOAT_EQ(FirstBuff<PoisonEffect>(pooled)->duration, 6);
    EXPECT_NEAR(FirstBuff<PoisonEffect>(hurt)->duration, 5, 0.02);
    EXPECT_EQ(hurt.hits.size(), 1u);

    full.health = 99;  // hurt again: the frozen stack runs on from where it stood
    Frames(30);
    // Half a second of frames takes 6 s down to 5.5 s, so the time spent frozen was not counted.
    EXPECT_NEAR(FirstBuff<PoisonEffect>(full)->duration, 5.5f, 0.02);
}

// The effects pass skips the targets while none carries an effect: a poison
// that ran out takes the mark off, and a new one puts it back and runs.
TEST_F(CarriersTest, AnEffectJoiningAfterTheLastRanOutStillRuns) {
    systems.AddUpdate(std::make_unique<DebuffSystem>());
    BuffTarget& target = Target(Vector3(0, 0, 1), 90);
    // Kept by reference and asked again later, so one filter shows the mark come and go.
    auto& carriers = world.GetFilter<platform::With<CarriesEffectsMarker>>();
    Poison poison;
    poison.damage = 1;
    poison.duration = 0.5f;
    poison.Apply(target);
    EXPECT_TRUE(carriers.Contains(EntityOf(target)));
    // 40 frames are about 0.67 s, enough for the 0.5 s poison to end and for the mark to be taken
    // off.
    Frames(40);
    EXPECT_TRUE(target.buffs.empty());
    EXPECT_FALSE(carriers.Contains(EntityOf(target)));
    const std::size_t hits = target.hits.size();

    poison.duration = 2;
    poison.Apply(target);
    // 70 frames are about 1.17 s of the new 2 s: one tick has fallen and less than 1 s is left.
    // Without a renewed mark the duration would still be 2.
    Frames(70);
    EXPECT_GT(target.hits.size(), hits);
    EXPECT_LT(FirstBuff<PoisonEffect>(target)->duration, 1.0f);
}

// The hero runs its own effects and is no target of the effects pass: a slow
// on it must leave no mark behind that keeps the pass walking every target.
TEST_F(CarriersTest, AnEffectOnTheHeroLeavesNoMarkForTheEffectsPass) {
    systems.AddUpdate(std::make_unique<DebuffSystem>());
    hero::Player& hero = MakeHero();
    hero.GetSceneObject().GetOrCreateEntity();  // the game's hero has one (its provider's)
    auto& carriers = world.GetFilter<platform::With<CarriesEffectsMarker>>();
    Slow slow;
    slow.slowValue = 50;
    slow.duration = 0.5f;
    slow.Apply(hero);
    ASSERT_EQ(hero.buffs.size(), 1u);
    // Runs the hero's effects directly, past the 0.5 s of the slow; the two frames after it give
    // the effects pass its chance to act.
    Run(hero, 1);
    Frames(2);
    EXPECT_TRUE(hero.buffs.empty());
    EXPECT_TRUE(carriers.IsEmpty());
}

// A deadly tick must not remove effects while the target's list is being walked. The list stays as
// it is, frozen by the death, until `RemoveDebuffs` clears it together with the particles.
TEST_F(CarriersTest, APoisonTickThatKillsLeavesEveryEffectToTheDeathRemoval) {
    systems.AddUpdate(std::make_unique<DebuffSystem>());
    BuffTarget& target = Target(Vector3(0, 0, 1), 8);
    Poison poison;
    poison.damage = 10;
    poison.count = 2;
    // The attacker supplies the `FXConfig` whose poison particles are counted below, one for each
    // stack.
    poison.SetAttacker(&attacker);
    poison.Apply(target);
    poison.Apply(target);
    EXPECT_EQ(CountParticles(scene, attacker.fx.poison), 2);
    // Just past the first second. The first stack's 10 damage already exceeds the 8 health, yet
    // the second still ticks in the same walk, and health stops at 0.
    Frames(62);
    EXPECT_EQ(target.health, 0);
    EXPECT_EQ(target.hits.size(), 2u);  // both stacks ticked in that frame; nothing after
    Frames(120);
    EXPECT_EQ(target.hits.size(), 2u);
    target.RemoveDebuffs();
    EXPECT_TRUE(target.buffs.empty());
    EXPECT_EQ(CountParticles(scene, attacker.fx.poison), 0);
    // The stacks went back: new ones reuse them.
    poison.Apply(target);
    EXPECT_EQ(target.buffs.size(), 1u);
}

// The look is worked out from the effect list each time and not stored: every poison stack lowers
// the red of the tint further, and blue below green gives it a green cast.
TEST_F(CarriersTest, EffectLooksTellTheEffectsApart) {
    BuffTarget& target = Target();
    EXPECT_FALSE(EffectLook::Of(target.buffs).Any());
    Poison poison;
    poison.count = 3;
    poison.Apply(target);
    const EffectLook poisoned = EffectLook::Of(target.buffs);
    EXPECT_EQ(poisoned.poisonStacks, 1);
    EXPECT_LT(poisoned.tint.r, 1);
    EXPECT_LT(poisoned.tint.b, poisoned.tint.g);
    poison.Apply(target);
    EXPECT_LT(EffectLook::Of(target.buffs).tint.r, poisoned.tint.r);  // deeper with more stacks
    // Takes the poison off so that the second look describes the stun alone.
    target.RemoveDebuffs();

    Bash bash;
    bash.SetAttacker(&attacker);
    attacker.bash.baseValue = 100;
    attacker.bash.Refresh();
    // Longer than the 1.5 s cooldown, so the bash is ready for the next hit.
    bash.Process(2);
    bash.Apply(target);
    const EffectLook stunned = EffectLook::Of(target.buffs);
    EXPECT_TRUE(stunned.stunned);
    EXPECT_FALSE(stunned.burning);
}

// The hero's own chain search and aura, with the weapons' carriers.
class HeroCarriersTest : public testing::EffectsTest {
protected:
    // Procs the lightning on the target (one hit in four does).
    void Proc(Electro& electro, BuffTarget& target) {
        for (int i = 0; i < 200 && !electro.ChainRunning(); ++i) electro.Apply(target);
        ASSERT_TRUE(electro.ChainRunning());
    }
    // The carrier is bound last, after its numbers are set. The hero serves as the attacker here
    // because its real search for targets is under test.
    static void Arm(Electro& electro, hero::Player& hero, float damage, int amount) {
        electro.damage = damage;
        electro.amount = amount;
        electro.SetAttacker(&hero);
    }
};

TEST_F(HeroCarriersTest, ALightningWithNobodyAroundStrikesTheTargetDoubledAndStunsIt) {
    hero::Player& hero = HeroWithSystem();
    BuffTarget& target = Target(Vector3(0, 0, 1), 50);
    hero.target = EntityOf(target);
    Electro electro;
    Arm(electro, hero, 20, 3);
    Proc(electro, target);
    ASSERT_EQ(target.hits.size(), 1u);
    // The strike adds 2 percent of the target's 50 health to the base damage and doubles the sum
    // for a lone target: (20 + 1) × 2 = 42.
    EXPECT_FLOAT_EQ(target.hits[0], (20 + 0.02f * 50) * 2);
    EXPECT_EQ(target.types[0], DamageType::Shock);
    const auto* stun = FirstBuff<BashEffect>(target);
    ASSERT_TRUE(stun);
    // The lightning sets its own stun time of 1 s, unlike the 1.5 s of a bash.
    EXPECT_FLOAT_EQ(stun->duration, 1);
    EXPECT_EQ(CountParticles(scene, hero.fx.thunderStrike), 1);
    EXPECT_TRUE(electro.targets.empty());

    // With no further targets a single fixed step ends the chain and lets go of its lightning.
    electro.Process(platform::Time::kFixedStep);
    EXPECT_FALSE(electro.ChainRunning());
    EXPECT_EQ(electro.lightning, nullptr);
    // Another hit may proc again right away (one chain at a time, none running).
    Proc(electro, target);
    EXPECT_EQ(target.hits.size(), 2u);
}

TEST_F(HeroCarriersTest, AChainLeapsHopByHopStrikingEachEnemyOnceOnItsBeat) {
    hero::Player& hero = HeroWithSystem();
    BuffTarget& struck = Target(Vector3(0, 0, 1), 100);
    BuffTarget& near = Target(Vector3(0, 0, 5), 100);    // within 6 of the hero
    BuffTarget& far = Target(Vector3(0, 0, 10), 40);     // within 6 of the near one only
    BuffTarget& away = Target(Vector3(30, 0, 30), 100);  // out of every hop
    hero.target = EntityOf(struck);
    // Must come before the proc: the hero's search measures against positions that this update
    // brings up to date.
    systems.Update(0);  // the positions of the targets
    Electro electro;
    Arm(electro, hero, 10, 5);
    Proc(electro, struck);
    ASSERT_EQ(electro.targets.size(), 2u);
    EXPECT_EQ(electro.targets[0].entity, EntityOf(near));
    EXPECT_EQ(electro.targets[1].entity, EntityOf(far));
    // Two leaps at 0.24 s each. The limit of 5 is not reached because only two enemies lie within
    // a hop.
    EXPECT_FLOAT_EQ(electro.maxTime, 0.48f);
    // One chain at a time: hits while it runs proc nothing.
    for (int i = 0; i < 100; ++i) electro.Apply(struck);
    EXPECT_EQ(struck.hits.size(), 1u);
    EXPECT_EQ(electro.targets.size(), 2u);

    float elapsed = 0;
    // -1 stands for not struck yet, so only the first hit sets the time.
    float nearAt = -1;
    float farAt = -1;
    while (electro.ChainRunning()) {
        electro.Process(platform::Time::kFixedStep);
        elapsed += platform::Time::kFixedStep;
        if (nearAt < 0 && !near.hits.empty()) nearAt = elapsed;
        if (farAt < 0 && !far.hits.empty()) farAt = elapsed;
        // Also keeps the loop from running forever if the chain fails to end.
        ASSERT_LT(elapsed, 1);
        if (electro.chain) {
            // The drawn line joins two points, whichever hop is running.
            ASSERT_EQ(electro.chain->positions.size(), 2u);
        }
    }
    // The first leap strikes on the first step and the second only after a full beat of 0.24 s;
    // the 0.02 s of slack allows for the fixed step.
    EXPECT_LT(nearAt, 0.02f);
    EXPECT_GE(farAt, 0.24f);
    EXPECT_LT(farAt, 0.26f);
    EXPECT_EQ(struck.hits.size(), 1u);
    ASSERT_EQ(near.hits.size(), 1u);
    ASSERT_EQ(far.hits.size(), 1u);
    EXPECT_TRUE(away.hits.empty());
    EXPECT_FLOAT_EQ(near.hits[0], 10 + 0.02f * 100);  // not doubled
    // The added part follows each enemy's own health: 10 + 0.8 = 10.8 here against 10 + 2 = 12 for
    // the near one.
    EXPECT_FLOAT_EQ(far.hits[0], 10 + 0.02f * 40);
}

TEST_F(HeroCarriersTest, AWeaponTakenOffWhileItsChainRunsTakesTheLightningWithIt) {
    hero::Player& hero = HeroWithSystem();
    BuffTarget& struck = Target(Vector3(0, 0, 1), 100);
    Target(Vector3(0, 0, 5), 100);
    hero.target = EntityOf(struck);
    systems.Update(0);
    Electro electro;
    Arm(electro, hero, 10, 3);
    Proc(electro, struck);
    ASSERT_EQ(electro.targets.size(), 1u);
    ASSERT_NE(electro.lightning, nullptr);
    // The watches are taken while the chain runs, because unbinding clears both pointers and
    // leaves no other way to ask whether the objects still exist.
    const platform::LifetimeWatch bolt = electro.lightning->WatchLifetime();
    const platform::LifetimeWatch line = electro.chain->GetSceneObject().WatchLifetime();
    // Unequipping unbinds the carrier, and the hero processes it no more.
    electro.SetAttacker(nullptr);
    EXPECT_FALSE(electro.ChainRunning());
    EXPECT_EQ(electro.lightning, nullptr);
    EXPECT_EQ(electro.chain, nullptr);
    // Unbinding lets go of the objects at once, but their lifetimes are checked only after an
    // update has cleared them from the scene.
    systems.Update(0);
    EXPECT_FALSE(bolt.Alive());
    EXPECT_FALSE(line.Alive());
    // Worn again, it procs anew.
    electro.SetAttacker(&hero);
    Proc(electro, struck);
}

// The aura deals its damage once its timer reaches 0.7 s, and the burn it leaves lasts 0.71 s,
// just long enough to bridge the gap to the next tick.
TEST_F(HeroCarriersTest, TheFireAuraBurnsEveryLiveEnemyCloseByOnEachTick) {
    hero::Player& hero = HeroWithSystem();
    BuffTarget& close = Target(Vector3(1, 0, 0), 100);
    BuffTarget& edge = Target(Vector3(0, 0, 2.4f), 100);
    BuffTarget& far = Target(Vector3(0, 0, 4), 100);
    BuffTarget& dead = Target(Vector3(-1, 0, 0), 0);
    // The dead enemy stands as near as the close one, so distance cannot be what spares it.
    world.Set<combat::DisabledTargetMarker>(EntityOf(dead));
    systems.Update(0);
    Fire fire;
    fire.damage = 7;
    fire.SetAttacker(&hero);
    fire.Process(0.69f);
    EXPECT_TRUE(close.hits.empty());
    // 0.69 + 0.02 = 0.71 passes the limit. The timer then starts again from 0, and the extra 0.01
    // s is not carried over, so the next tick needs a full 0.7 s.
    fire.Process(0.02f);
    for (BuffTarget* burning : {&close, &edge}) {
        ASSERT_EQ(burning->hits.size(), 1u);
        EXPECT_EQ(burning->types[0], DamageType::Fire);
        const auto* burn = FirstBuff<BurnEffect>(*burning);
        ASSERT_TRUE(burn);
        EXPECT_FLOAT_EQ(burn->duration, 0.71f);
    }
    EXPECT_TRUE(far.hits.empty());
    EXPECT_TRUE(dead.hits.empty());
    EXPECT_TRUE(dead.buffs.empty());
    EXPECT_EQ(fire.timer, 0);
    fire.Process(0.7f);
    EXPECT_EQ(CountBuffs<BurnEffect>(close), 1);  // replaced, not stacked
    EXPECT_EQ(close.hits.size(), 2u);
    // One burn on each of the two enemies in reach: the replaced burn took its particles with it.
    EXPECT_EQ(CountParticles(scene, hero.fx.burn), 2);
    EXPECT_EQ(fire.ToString(), "Deals 7 fire damage every second");
}

// Builds the hero from a template as the game's data would, so it covers the registered types, the
// reading of the fields and the binding of the carriers in one go.
TEST_F(HeroCarriersTest, TheHeroBindsTheCarriersItWearsAndItsAuthoredOnes) {
    testing::TempDir dir;
    std::filesystem::create_directories(dir.path() / "templates");
    // The stream is a temporary, so the file is written out and closed at the end of the
    // statement, before the library reads it.
    std::ofstream(dir.path() / "templates" / "Hero.json") << R"({"name": "Hero", "behaviours": [
        {"type": "Player", "fields": {"attackModifiers": [{"type": "Bash", "particles": "Stars"}],
                                      "fxConfig": {"fxClassTypes": {"Fire": "Flames"}}}}]})";
    std::ofstream(dir.path() / "templates" / "Odd.json") << R"({"name": "Odd", "behaviours": [
        {"type": "Player", "fields": {"attackModifiers": [{"type": "Freeze"}]}}]})";
    platform::BehaviourRegistry behaviours;
    platform::SystemRegistry registry;
    // The types must be registered before a template is built, since the names in the JSON are
    // looked up among them.
    platform::RegisterPlatformTypes(behaviours, registry);
    effects::RegisterEffectsTypes(behaviours, registry);
    hero::RegisterHeroTypes(behaviours, registry);
    platform::TemplateLibrary templates(dir.path());
    platform::SceneObject& object = BuildTemplate(templates, behaviours, "Hero");
    auto* hero = object.GetBehaviour<hero::Player>();
    ASSERT_EQ(hero->attackModifiers.size(), 1u);
    auto* bash = dynamic_cast<Bash*>(hero->attackModifiers[0]);
    ASSERT_TRUE(bash);
    EXPECT_EQ(bash->particles, "Stars");
    // An authored carrier is bound to its hero during the build, with no separate call to
    // `SetAttacker`.
    EXPECT_EQ(bash->Attacker(), hero);
    EXPECT_EQ(hero->fx.burn, "Flames");
    // An unknown carrier name stops the build with an error instead of leaving the hero silently
    // without that carrier.
    EXPECT_THROW(BuildTemplate(templates, behaviours, "Odd"), platform::DataError);
}

}  // namespace
}  // namespace zorvic::effects
