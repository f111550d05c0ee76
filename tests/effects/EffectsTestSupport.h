// Effect tests: the hero world of HeroTest plus buffable test targets (an
// enemy stand-in with health that tells whether its effects run, as enemies
// do: only while alive and hurt) and the hero with its chain search.
#pragma once

#include <cmath>
#include <memory>
#include <vector>

#include "../hero/HeroTestSupport.h"
#include "combat/DisabledTargetMarker.h"
#include "combat/IModifier.h"
#include "core/InPoolMarker.h"
#include "effects/IEffectTarget.h"
#include "hero/PlayerProvider.h"
#include "hero/PlayerSystem.h"
#include "platform/animation/Animator.h"
#include "stats/Stat.h"

namespace zorvic::testing {

// A target that keeps what was done to it in public fields, so a test can set up its state and
// read the outcome directly. Damage goes through ApplyDamage into health, while effects sit in
// buffs and advance when ProcessBuffs is called. BuffsRunning only reports whether they should
// run; ProcessBuffs does not consult it, so that check is left to the caller.
class BuffTarget : public platform::Behaviour,
                   public combat::IDamagable,
                   public combat::IBuffable,
                   public effects::IEffectTarget {
public:
    void ApplyDamage(float damage, combat::DamageType type) override {
        // The full blow is recorded, not the health lost: 10 damage at 5 health stores 10 and
        // leaves health at 0.
        hits.push_back(damage);
        types.push_back(type);
        health = std::max(0.0f, health - damage);
    }

    combat::IDamagable& Damagable() override { return *this; }
    platform::Transform& Transform() override { return GetTransform(); }
    platform::SceneObject* SkinnedMeshRenderer() override { return nullptr; }
    platform::Animator* Animator() override { return animator; }
    combat::IStateController* StateController() override { return nullptr; }
    StatMap& Stats() override { return stats; }
    std::vector<combat::IModifier*>& Buffs() override { return buffs; }
    void SetBuffs(std::vector<combat::IModifier*> value) override { buffs = std::move(value); }
    // The modifier does the work on this target; nothing is added to buffs here.
    void ApplyBuff(combat::IModifier& modifier) override { modifier.Apply(*this); }
    void ProcessBuffs(float deltaTime) override {
        // The size is read again on each pass, so the list may change while an effect is
        // processed. If an effect erases itself, the next one moves into its slot and waits for
        // the following call.
        for (std::size_t i = 0; i < buffs.size(); ++i) buffs[i]->Process(deltaTime);
    }

    float CurrentHealth() const override { return health; }
    void SetBashed(bool value) override { bashed = value; }
    // Both bounds are strict: with a maximum of 100, effects run at 99 but not at 100 or 0.
    bool BuffsRunning() const override { return health > 0 && health < maxHealth; }

    // The enemies' removal of every effect on death.
    void RemoveDebuffs() {
        // The starting count bounds the loop even if a Remove leaves its effect in the list, and
        // the empty check covers one that takes out several.
        const std::size_t count = buffs.size();
        for (std::size_t i = 0; i < count && !buffs.empty(); ++i) buffs.front()->Remove(*this);
    }

    float health = 100;
    float maxHealth = 100;
    bool bashed = false;
    platform::Animator* animator = nullptr;
    std::vector<float> hits;
    std::vector<combat::DamageType> types;
    // Raw pointers that this class never deletes.
    std::vector<combat::IModifier*> buffs;
    StatMap stats;
};

class EffectsTest : public HeroTest {
protected:
    // At the default health of 100 the target is unhurt, so BuffsRunning is false until it takes
    // damage.
    BuffTarget& Target(platform::Vector3 position = platform::Vector3(0, 0, 1), float health = 100) {
        platform::SceneObject& object = scene.CreateObject("Target");
        object.transform.SetPosition(position);
        auto& target = object.AddBehaviour<BuffTarget>();
        target.health = health;
        target.maxHealth = 100;
        const platform::Entity entity = AddAttackTarget(object, target, &target);
        world.Set<combat::EnemyTargetMarker>(entity);
        return target;
    }

    // The hero with its system (the live-enemy and chain searches).
    hero::Player& HeroWithSystem(platform::Vector3 position = platform::Vector3(0)) {
        // The callback sets the provider's radii during MakeHero, before the system is added and
        // started.
        hero::Player& player = MakeHero(position, [](hero::Player& p) {
            auto& provider = p.GetSceneObject().AddBehaviour<hero::PlayerProvider>();
            provider.value.targetLockRadius = 6;
            provider.value.attackRadius = 2;
        });
        systems.AddUpdate(std::make_unique<hero::PlayerSystem>());
        systems.Start();
        return player;
    }

    platform::Entity EntityOf(BuffTarget& target) { return target.GetSceneObject().GetEntity(); }

    // Runs the target's effects for `seconds` in steps of 1/64 s, which add up
    // without rounding.
    void Run(combat::IBuffable& target, float seconds) {
        constexpr float kStep = 1.0f / 64;
        // Rounds to the nearest whole step: 0.5 s gives 32 steps, and anything under 1/128 s gives
        // none.
        const long steps = std::lround(seconds / kStep);
        for (long i = 0; i < steps; ++i) {
            // The frame begins first so that effects reading the clock see the same step they are
            // passed.
            platform::Time::BeginFrame(kStep);
            target.ProcessBuffs(kStep);
        }
    }
};

}  // namespace zorvic::testing
