// Enemy: one hostile unit. Made and reused by its spawner's pool, advanced
// every frame by EnemyBehaviourSystem and steered by its EnemyStateController.
// It takes hits (IDamagable), carries effects (IBuffable) and owns its copy of
// the group's EnemyStats, its attack and aggression timers and its loot.
//
// Attack rhythm: outside the Attack state remainingTimeToAttack waits at
// attackTime (the moment of the blow in the attack clip, scaled by the attack
// speed); an attack begun with the timer there lands attackTime later, and
// each blow raises the timer by cooldown (1 / attackSpeed).
//
// On the object: an Animator (parameters "AttackSpeed", "Speed", "InAttack",
// triggers "NewAttack", "Attack", "Death", "Bash", "Hurt"; the first event of
// its "Attack" clip is the blow; the events StatableOnAttackStart,
// StatableOnPreform, StatableOnAttack and StatableOnAttackEnd reach the
// current state), a NavMeshAgent and an EnemyStateController.
//
// Fields: hpBar (the health bar, default the first HPBarAPI below), aimLine
// (the crossbow's aiming line, optional), shootingPoint (default the object),
// body (the mesh for effects, default the object), bashEffect (optional),
// projectile and autoProjectile (shell and homing-missile templates),
// onAttackParticles, baseScale, kindStats (read by the authoring command only).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/IPoolable.h"
#include "effects/IEffectTarget.h"
#include "enemies/EnemyStats.h"
#include "combat/IBuffable.h"
#include "combat/IDamagable.h"
#include "combat/IDefended.h"
#include "combat/IDefenderSpawner.h"
#include "platform/base/Event.h"
#include "platform/base/Math.h"
#include "platform/ecs/Entity.h"
#include "platform/scene/Behaviour.h"

namespace zorvic::core {
struct UiData;
}
namespace zorvic::hero {
class Player;
}
namespace zorvic::platform {
class Animator;
class AnimatorController;
class FieldReader;
class LineRenderer;
class NavMeshAgent;
class Random;
class World;
}  // namespace zorvic::platform
namespace zorvic::ui {
class HPBarAPI;
}

namespace zorvic::enemies {

class EnemySpawner;
class EnemyStateController;

class Enemy : public platform::Behaviour,
              public combat::IDamagable,
              public combat::IBuffable,
              public combat::IDefended,
              public effects::IEffectTarget,
              public core::IPoolable {
public:
    // How long a provocation (a hit on the enemy or on what it defends) lasts.
    static constexpr float kProvocationSeconds = 8;
    // How long the body flashes after a hit (read by the window).
    static constexpr float kHitFlashSeconds = 0.15f;

    Enemy();
    ~Enemy() override;

    void ReadFields(platform::FieldReader& reader);

    // First full initialisation; pooled reuse takes Initialize().
    void Initialize(const EnemyStats& groupStats, std::function<void(Enemy&)> onDeath);
    void Initialize();
    void Process(float deltaTime);
    void ApplyDamage(float damage, combat::DamageType damageType) override;
    void UpdateHealthView(bool isRegen);
    void UpdateLoot();
    // The kill's rewards: every loot entry paid with its text over the hero,
    // then the item drop streams' roll.
    void DropLoot();
    void RemoveDebuffs();
    void OnDeath();
    static platform::Vector3 RandomOnUnitCircle(float radius, platform::Random& random);

    // The defenders of this enemy's group, then the enemy itself: a hit
    // provokes them all.
    const std::vector<combat::IDefenderSpawner*>& GetDefenders() const override;

    // IBuffable.
    combat::IDamagable& Damagable() override { return *this; }
    platform::Transform& Transform() override;
    platform::SceneObject* SkinnedMeshRenderer() override { return skinnedMeshRenderer; }
    platform::Animator* Animator() override { return animator; }
    combat::IStateController* StateController() override;
    StatMap& Stats() override { return noStats_; }
    std::vector<combat::IModifier*>& Buffs() override { return buffs; }
    void SetBuffs(std::vector<combat::IModifier*> value) override {
        buffs = std::move(value);
        MarkIfCarrying();
    }
    void ApplyBuff(combat::IModifier& modifier) override;
    void ProcessBuffs(float deltaTime) override;

    // IEffectTarget: what the effects read and set. The effects on an enemy
    // wait while it is dead or at full health.
    float CurrentHealth() const override { return stats.currentHealth; }
    void SetBashed(bool bashed) override { isBashed = bashed; }
    bool BuffsRunning() const override;

    // IPoolable.
    void OnGet() override;
    void OnReclaim() override;

    // Animation event of the attack clip's blow; the timer lands it.
    void OnAttack() {}

    bool IsDead() const { return stats.currentHealth <= 0; }
    // Centre of the body, for sparks and effects.
    platform::Vector3 BodyCentre() const;
    platform::World& GetWorld() const;
    // The hero is dead (or not to be attacked): enemies stand still.
    bool HeroUntargetable() const;

    int zoneId = 0;
    platform::Vector3 baseScale{1};
    platform::Entity entity;
    EnemyStats stats;
    platform::NavMeshAgent* navMeshAgent = nullptr;
    platform::Animator* animator = nullptr;
    EnemyStateController* stateController = nullptr;
    ui::HPBarAPI* hpBar = nullptr;
    float idleTime = 0;
    std::string onAttackParticles = "HitSpark";
    std::string onDeathParticles;
    platform::Vector3 chillingPosition{0};
    platform::LineRenderer* target = nullptr;  // the aiming line
    platform::Transform* shootingPoint = nullptr;
    platform::SceneObject* skinnedMeshRenderer = nullptr;
    platform::Event<Enemy&> onEnemyKilled;
    bool isInitialized = false;
    platform::SceneObject* bashEffect = nullptr;
    std::string projectile;
    std::string autoProjectile;
    hero::Player* player = nullptr;
    std::vector<combat::IModifier*> buffs;
    core::UiData* uiData = nullptr;
    EnemySpawner* spawner = nullptr;
    float remainingTimeToAttack = 0;
    float remainingAggressionTime = 0;
    float softSpeed = 0;
    float attackTime = 0;
    float cooldown = 1;
    platform::Vector3 localScale{1};
    bool isBashed = false;
    float sqrAttackRadius = 0;
    float sqrAgreesionAttackRadius = 0;
    float sqrAgreesionRadius = 0;
    // Seconds the body still flashes from the last hit.
    float hitFlash = 0;
    // Set by whichever of the death state and EnemyDestroySystem books the
    // kill first, so a kill counts once; cleared when the enemy comes back.
    bool killBooked = false;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;

private:
    // Tells the effects pass this enemy has effects to run.
    void MarkIfCarrying();
    void ComputeRadii();
    void SubscribeToGoldDrop();
    float AttackClipEventTime() const;

    // Provokes this enemy alone, as the last of its defenders.
    class Self : public combat::IDefenderSpawner {
    public:
        explicit Self(Enemy& enemy) : enemy_(enemy) {}
        void AlertSpawned(float aggressionSeconds) override { enemy_.remainingAggressionTime = aggressionSeconds; }

    private:
        Enemy& enemy_;
    };

    StatMap noStats_;
    mutable Self self_{*this};
    mutable std::vector<combat::IDefenderSpawner*> defenders_;
    platform::SceneObject* muzzle_ = nullptr;  // the authored shooting point
    const platform::AnimatorController* speedController_ = nullptr;
    int speedParameter_ = -1;
    platform::Subscription goldDrop_;
};

}  // namespace zorvic::enemies
