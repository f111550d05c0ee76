// Player: the hero. One object in the main scene that owns the hero's stat
// table and wallet, keeps level, experience and hit points in the save, takes
// and deals damage, and carries the attack timer: PlayerSystem sets
// attackState while the locked target is in range, ProcessAttack swings on
// the attack-speed timer and OnAttack delivers the hit.
//
// Registered as Service<Player> when created. Works without a navigation
// agent, an animator or HUD widgets (tests, tools); each is used when present.
// Its "statsData" field names the data file of the stats' display data.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "combat/DamageType.h"
#include "combat/IBuffable.h"
#include "combat/IDamagable.h"
#include "core/IProcessable.h"
#include "core/Savable.h"
#include "economy/ResourcesData.h"
#include "effects/FXConfig.h"
#include "effects/IAttacker.h"
#include "hero/HeroAnimationState.h"
#include "hero/IEquippable.h"
#include "hero/PlayerState.h"
#include "hero/TargetMode.h"
#include "platform/base/Event.h"
#include "platform/base/Math.h"
#include "platform/ecs/Entity.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fwd.h"
#include "platform/tween/Tween.h"
#include "stats/PlayerStats.h"

namespace zorvic::platform {
class Image;
class NavMeshAgent;
class Random;
class Text;
class World;
}  // namespace zorvic::platform

namespace zorvic::effects {
class ACarrier;
}

namespace zorvic::hero {

class VisualPlayerEquipment;

// Particle effects of the hero's blows, by effect name.
struct FxConfig {
    std::string lifeSteal = "LifeSteal";
    std::string splash = "Splash";
    std::string helix = "Helix";
    // Auras a spawner can put on its enemies.
    std::string moonEssence = "MoonEssenceAura";
    std::string lightning = "LightningAura";
};

class Player : public platform::Behaviour,
               public combat::IDamagable,
               public combat::IBuffable,
               public effects::IAttacker,
               public core::IProcessable {
public:
    Player();
    ~Player() override;

    void ReadFields(platform::FieldReader& reader);

    // Experience: at most one level per call; the excess stays.
    void GiveExp(float amount);
    // Healing up to Health; a negative amount lowers health without a floor.
    void AddHitPoints(float amount);
    // Evasion, defence, resistances, then a chance of a counter-attack.
    void ApplyDamage(float damage, combat::DamageType damageType) override;
    void Process(float deltaTime) override;
    void Equip(IEquippable& item);
    void Unequip(IEquippable& item);
    void UpdateHealthView();

    // The attack cycle.
    void OnAttackSpeedChanged(float attackSpeed);
    void ProcessAttack(float deltaTime);
    void OnAttack();
    void ProcessDefenders(platform::Entity attacked);
    // The swing's hit moment: event 1 of the animator's "Attack" clip, or
    // attackHitTime when there is no such clip or event.
    float AttackHitMoment() const;
    void SetAnimationState(HeroAnimationState state);

    // Animation event handlers.
    void TrailStart();
    void TrailEnd();
    void Death();
    void Empty() {}

    // IBuffable.
    combat::IDamagable& Damagable() override { return *this; }
    platform::Transform& Transform() override;
    platform::SceneObject* SkinnedMeshRenderer() override { return skinnedMeshRenderer; }
    platform::Animator* Animator() override { return animator; }
    combat::IStateController* StateController() override { return nullptr; }
    StatMap& Stats() override { return statMap_; }
    std::vector<combat::IModifier*>& Buffs() override { return buffs; }
    void SetBuffs(std::vector<combat::IModifier*> value) override { buffs = std::move(value); }
    void ApplyBuff(combat::IModifier& modifier) override;
    void ProcessBuffs(float deltaTime) override;

    // IAttacker: what the on-hit effects of the hero's weapons use.
    platform::Vector3 AttackerPosition() override;
    platform::Entity CurrentTarget() override { return target; }
    std::vector<platform::Entity> ChainTargets(int length, float hop, platform::Entity excluded) override;
    std::vector<platform::Entity> EnemiesInRadius(float radius) override;
    stats::Stat* AttackerStat(stats::StatType type) override { return playerStats.Find(type); }
    platform::World& AttackerWorld() override { return GetWorld(); }
    platform::Scene& AttackerScene() override;
    const effects::FXConfig& Fx() override { return fx; }

    float Stat(stats::StatType type) { return playerStats[type].Value(); }
    bool IsDead() const { return state == PlayerState::Death; }
    // Where damage and reward numbers appear: above the hero's head.
    platform::Vector3 HealthBarPosition() const;
    platform::World& GetWorld() const;

    platform::Entity entity;
    platform::NavMeshAgent* navMeshAgent = nullptr;
    platform::Animator* animator = nullptr;
    platform::Image* healthImage = nullptr;
    platform::Text* healthText = nullptr;
    platform::Entity target;
    PlayerState state = PlayerState::Idle;
    TargetMode targetMode = TargetMode::Looking;
    float splashDistance = 0;
    float lightningDistance = 0;
    core::SavableInt level{"player_level", 1};
    core::SavableFloat exp{"player_exp", 0};
    core::SavableFloat currentHealth{"player_current_health"};
    float needExp = 0;
    economy::ResourcesData resourcesData;
    stats::PlayerStats playerStats;
    FxConfig fxConfig;
    // The looks of the weapon classes' effects.
    effects::FXConfig fx;
    VisualPlayerEquipment* visualPlayerEquipment = nullptr;
    platform::Vector3 direction{0};
    bool canMove = true;
    bool inDungeon = false;
    std::vector<combat::IModifier*> attackModifiers;
    // Authored carriers of the hero itself ("attackModifiers": [{"type": "Bash"}]),
    // first in attackModifiers.
    std::vector<std::unique_ptr<effects::ACarrier>> ownModifiers;
    platform::Event<> OnExpChanged;
    platform::Event<> OnLevelUp;
    platform::Event<> OnDeath;
    platform::Color fullHpColor{1, 1, 1, 1};
    std::vector<combat::IModifier*> buffs;
    float baseAttackTicks = 120;
    float cooldown = 1.9f;
    float remainingTime = 1.2f;
    float attackTime = 0.3f;
    bool attackState = false;
    float visialAttackRateKoef = 1.1f;
    platform::SceneObject* skinnedMeshRenderer = nullptr;
    // The world camera, shaken on critical hits; found on the first frame.
    platform::Transform* camera = nullptr;
    // Authored: the hit moment when the animator has no "Attack" clip, and the
    // height of the health bar above the hero.
    float attackHitTime = 0.33f;
    float healthBarHeight = 2.2f;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    platform::Random& Rng();
    void Knockback(const std::vector<platform::Entity>& enemies);
    // Carriers act for the hero while it wears them.
    void Bind(combat::IModifier* modifier, bool bound);
    void SlowMotion();
    void ShakeCamera();

    StatMap statMap_;
    platform::Subscription speedChanged_;
    platform::Subscription attackSpeedChanged_;
    platform::Subscription flushing_;
    platform::Tween counterSpin_;
    platform::Tween counterPunch_;
    // The health number as last handed to which label, so a frame with the same health writes nothing.
    std::optional<float> shownHealth_;
    const platform::Text* shownHealthIn_ = nullptr;
};

}  // namespace zorvic::hero
