/*
 * Carries one enemy from set-up through fighting to its return to the pool. OnCreate finds the
 * parts on the object and routes clip events to the current state; the full Initialize then copies
 * the group's stats and ties the loot to the hero's gold bonus, while the one without arguments
 * readies the same object for another life. ApplyDamage lowers health and shows the hit but does
 * not change the state: EnemyBehaviourSystem sees health at zero and starts the death. Health,
 * timers and the buff list are shared with that system, the states and the effects.
 */
#include "enemies/Enemy.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/FloatExtension.h"
#include "ui/FloatingNumbers.h"
#include "combat/DisabledTargetMarker.h"
#include "core/InPoolMarker.h"
#include "core/UiData.h"
#include "effects/CarriesEffectsMarker.h"
#include "enemies/EnemySpawner.h"
#include "enemies/EnemyStateController.h"
#include "enemies/loot/ResourcesLoot.h"
#include "combat/IModifier.h"
#include "hero/Player.h"
#include "items/ItemHelper.h"
#include "platform/animation/Animator.h"
#include "platform/base/Service.h"
#include "platform/ecs/World.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/scene/Camera.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/LineRenderer.h"
#include "platform/scene/ParticleEffect.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Random.h"
#include "stats/StatType.h"
#include "ui/FlyingResourceViews.h"
#include "ui/HPBarAPI.h"

namespace zorvic::enemies {

using combat::DamageType;
using platform::Vector3;
using stats::StatType;

namespace {

const platform::Color kWhite{1, 1, 1, 1};
constexpr float kRewardTextSize = 4;

// The damage colour table of the UI data is keyed by these names.
std::string_view DamageTypeKey(DamageType type) {
    switch (type) {
        case DamageType::Normal:
            return "Normal";
        case DamageType::Fire:
            return "Fire";
        case DamageType::Poison:
            return "Poison";
        case DamageType::Shock:
            return "Shock";
        case DamageType::Range:
            return "Range";
    }
    return "Normal";
}

struct NumberLook {
    float size;
    float lifetime;
};

// Size and lifetime of the floating number for each kind of damage. Normal and Range leave the
// switch and take the look at the end, as would a value outside the enum.
NumberLook LookOf(DamageType type) {
    switch (type) {
        case DamageType::Poison:
            return {2.2f, 1.0f};
        case DamageType::Fire:
            return {1.7f, 0.5f};
        case DamageType::Shock:
            return {4.2f, 1.6f};
        case DamageType::Normal:
        case DamageType::Range:
            break;
    }
    return {2.8f, 1.2f};
}

}  // namespace

Enemy::Enemy() = default;

Enemy::~Enemy() = default;

void Enemy::ReadFields(platform::FieldReader& reader) {
    reader.ReadReference("hpBar", hpBar, false);
    reader.ReadReference("aimLine", target, false);
    reader.ReadReference("shootingPoint", muzzle_, false);
    reader.ReadReference("body", skinnedMeshRenderer, false);
    reader.ReadReference("bashEffect", bashEffect, false);
    reader.ReadOptional("projectile", projectile);
    reader.ReadOptional("autoProjectile", autoProjectile);
    reader.ReadOptional("onAttackParticles", onAttackParticles);
    reader.ReadOptional("onDeathParticles", onDeathParticles);
    reader.ReadOptional("baseScale", baseScale);
    // The kind's own reach, laid over the balance by `zorvic author spawners`.
    reader.Accept("kindStats");
}

void Enemy::OnCreate() {
    platform::SceneObject& object = GetSceneObject();
    // Parts that are already set are kept; the lookups only fill the gaps.
    if (!navMeshAgent) navMeshAgent = object.GetBehaviour<platform::NavMeshAgent>();
    if (!animator) animator = object.GetBehaviour<platform::Animator>();
    if (!stateController) stateController = object.GetBehaviour<EnemyStateController>();
    if (!hpBar) hpBar = object.GetBehaviourInChildren<ui::HPBarAPI>(true);
    shootingPoint = muzzle_ ? &muzzle_->transform : &GetTransform();
    if (stateController) stateController->statable = this;
    if (animator) {
        animator->SetHandler("OnAttack", [this] { OnAttack(); });
        // Builds a handler that looks up the current state when the clip event fires, not when the
        // handler is made, so a change of state needs no new handlers. step is the state's method
        // to call, and shot marks the one event that is held back while the hero cannot be
        // targeted.
        const auto forward = [this](void (EnemyState::*step)(), bool shot) {
            return [this, step, shot] {
                // A clip playing on while the hero is dead fires nothing at it.
                if (shot && HeroUntargetable()) return;
                if (stateController && stateController->Current()) (stateController->Current()->*step)();
            };
        };
        animator->SetHandler("StatableOnAttackStart", forward(&EnemyState::StatableOnAttackStart, false));
        animator->SetHandler("StatableOnPreform", forward(&EnemyState::StatableOnPreform, false));
        animator->SetHandler("StatableOnAttack", forward(&EnemyState::StatableOnAttack, true));
        animator->SetHandler("StatableOnAttackEnd", forward(&EnemyState::StatableOnAttackEnd, false));
    }
    if (target) target->GetSceneObject().SetActive(false);
    if (bashEffect) bashEffect->SetActive(false);
}

void Enemy::OnEnable() {
    if (animator) animator->SetFloat("AttackSpeed", stats.attackSpeed);
    if (stateController) stateController->Init();
    if (animator) animator->CrossFade("Idle", 0);
}

void Enemy::OnFirstFrame() {
    if (!player) player = platform::Service<hero::Player>::Find();
    uiData = platform::Service<core::UiData>::Find();
    // Only empties the list of pointers; no effect's Remove is run here.
    buffs.clear();
    localScale = GetTransform().LocalScale();
    if (hpBar) {
        const Vector3 s = localScale;
        // The inverse scale cancels the enemy's own for a bar that hangs below it: an enemy at
        // scale 2 gives the bar 0.5. An axis of zero gets 1 instead of a division by zero.
        hpBar->GetTransform().SetLocalScale(
            Vector3(s.x != 0 ? 1 / s.x : 1, s.y != 0 ? 1 / s.y : 1, s.z != 0 ? 1 / s.z : 1));
    }
    ComputeRadii();
}

platform::Transform& Enemy::Transform() {
    return GetTransform();
}

combat::IStateController* Enemy::StateController() {
    return stateController;
}

// Prefers the world this object's scene belongs to and falls back to the registered one when there
// is none.
platform::World& Enemy::GetWorld() const {
    if (platform::World* world = GetSceneObject().GetEntityWorld()) return *world;
    return platform::Service<platform::World>::Get();
}

// A missing hero counts as untargetable, so callers need no null check of their own.
bool Enemy::HeroUntargetable() const {
    const hero::Player* hero = player ? player : platform::Service<hero::Player>::Find();
    return !hero || GetWorld().Has<combat::DisabledTargetMarker>(hero->entity);
}

// The offset follows the enemy's world scale even when the body is a separate object: at a height
// scale of 2 it is 1.2 units. The absolute value keeps it pointing up on a mirrored enemy.
Vector3 Enemy::BodyCentre() const {
    const platform::SceneObject& body = skinnedMeshRenderer ? *skinnedMeshRenderer : GetSceneObject();
    // The mesh stands on its origin: its middle is about a body height up.
    return body.transform.Position() + Vector3(0, 0.6f * std::abs(GetTransform().LossyScale().y), 0);
}

// Keeps the radii squared so that range checks need no square root. A radius of 5 is stored as 25,
// so the distance compared with it must be squared as well. Run this again whenever the radii in
// stats change, or the checks go on using the old ones.
void Enemy::ComputeRadii() {
    sqrAttackRadius = stats.attackRadius * stats.attackRadius;
    sqrAgreesionAttackRadius = stats.aggressionAttackRadius * stats.aggressionAttackRadius;
    sqrAgreesionRadius = stats.aggressionRadius * stats.aggressionRadius;
}

// Gives the time of the clip's first event at normal speed, or 0 when there is no animator, no
// Attack clip or no event in it. The caller divides it by the attack speed.
float Enemy::AttackClipEventTime() const {
    if (animator) {
        if (const platform::AnimationClip* clip = animator->FindClip("Attack"); clip && !clip->events.empty())
            return clip->events.front().time;
    }
    return 0;
}

// The callback captures this enemy, so the subscription is held in a member and must not outlive
// it. Without a hero there is nothing to listen to.
void Enemy::SubscribeToGoldDrop() {
    if (!player) return;
    goldDrop_ = player->playerStats[StatType::GoldDrop].OnValueUpdate.Subscribe([this](float) { UpdateLoot(); });
}

// Expects an attackSpeed above zero, since it divides by it. With the blow 0.4 seconds into the
// clip and an attackSpeed of 2, attackTime is 0.2 and cooldown is 0.5. onDeath is added to the
// handlers rather than replacing them, so a second call with a handler would make each kill report
// twice.
void Enemy::Initialize(const EnemyStats& groupStats, std::function<void(Enemy&)> onDeath) {
    player = platform::Service<hero::Player>::Find();
    stats = groupStats;
    SubscribeToGoldDrop();
    // Must follow the copy of the group's stats: it fills stats.loot, which the copy would
    // overwrite.
    UpdateLoot();
    stats.currentHealth = stats.maxHealth;
    if (navMeshAgent) navMeshAgent->speed = stats.speed;
    UpdateHealthView(false);
    if (onDeath) onEnemyKilled.Add(std::move(onDeath));
    if (animator) animator->SetFloat("AttackSpeed", stats.attackSpeed);
    attackTime = AttackClipEventTime() / stats.attackSpeed;
    isInitialized = true;
    cooldown = remainingTimeToAttack = 1 / stats.attackSpeed;
    localScale = GetTransform().LocalScale();
    ComputeRadii();
    killBooked = false;
    hitFlash = 0;
}

// For an enemy coming back from the pool. The stats, loot, kill handlers and attack timing of the
// first set-up stay as they are; health, the provocation, the kill flag and the flash are reset.
void Enemy::Initialize() {
    stats.currentHealth = stats.maxHealth;
    // The same playback speed as a new enemy: a faster clip would shoot (and
    // show blows) ahead of the timer in every life after the first.
    if (animator) animator->SetFloat("AttackSpeed", stats.attackSpeed);
    if (navMeshAgent) navMeshAgent->speed = stats.speed;
    UpdateHealthView(false);
    remainingAggressionTime = 0;
    killBooked = false;
    hitFlash = 0;
}

void Enemy::Process(float deltaTime) {
    remainingTimeToAttack -= deltaTime;
    const bool attacking = stateController && stateController->CurrentState() == StateType::Attack;
    // Outside the Attack state the timer may not run below the wind-up. With attackTime 0.2, a
    // timer that has dropped to 0.16 is put back to 0.2, so the next attack still has its full
    // lead before the blow.
    if (!attacking && remainingTimeToAttack < attackTime) remainingTimeToAttack = attackTime;
    remainingAggressionTime -= deltaTime;
    if (hitFlash > 0) hitFlash -= deltaTime;

    // Most enemies stand: the square root of nothing is nothing.
    const platform::Vector3 moving = navMeshAgent ? navMeshAgent->Velocity() : platform::Vector3{0};
    const float velocity = moving == platform::Vector3{0} ? 0 : glm::length(moving);
    const float scale = localScale.x != 0 ? localScale.x : 1;
    // Blends nine tenths of the old value with one tenth of the new one at each call, to keep the
    // walk animation from jumping. Speed is measured in body sizes: a velocity of 4 at scale 2
    // counts as 2, which takes softSpeed from 0 to 0.2 and then to 0.38. Below 0.1 it drops
    // straight to 0, as the blend alone would only creep towards it.
    softSpeed = velocity < 0.1f ? 0 : softSpeed * 0.9f + (velocity / scale) * 0.1f;
    if (animator) {
        // Looked up again only when the animator plays another controller.
        if (animator->Controller() != speedController_) {
            speedController_ = animator->Controller();
            speedParameter_ = animator->ParameterIndex("Speed");
        }
        animator->SetFloat(speedParameter_, softSpeed);
    }
}

void Enemy::ApplyDamage(float damage, DamageType damageType) {
    // The negated test turns away NaN as well as zero and negative damage, so health cannot become
    // NaN through a hit.
    if (!(damage > 0)) return;
    if (!player) player = platform::Service<hero::Player>::Find();
    if (player) player->ProcessDefenders(entity);
    if (damageType == DamageType::Normal) {
        platform::ParticleEffect::Play(GetSceneObject().GetScene(), onAttackParticles, BodyCentre(),
                                       platform::Transform::FromEulerAngles(Vector3(-90, 0, 0)), 0.5f);
    }
    stats.currentHealth -= damage;
    if (stats.currentHealth < 0) {
        stats.currentHealth = 0;
        if (player) {
            if (const float heal = player->Stat(StatType::HealthPerMine); heal != 0) player->AddHitPoints(heal);
        }
    }
    hitFlash = kHitFlashSeconds;
    // A killing hit sets no Hurt trigger, which leaves the animator free for the death.
    if (animator && stats.currentHealth > 0) animator->SetTrigger("Hurt");

    platform::Color color = kWhite;
    if (!uiData) uiData = platform::Service<core::UiData>::Find();
    if (uiData) {
        // Uses find so that a missing key adds nothing to the shared table; the number then stays
        // white.
        if (const auto found = uiData->damageColors.find(std::string(DamageTypeKey(damageType)));
            found != uiData->damageColors.end())
            color = found->second;
    }
    const NumberLook look = LookOf(damageType);
    const Vector3 at = hpBar ? hpBar->GetTransform().Position() : GetTransform().Position();
    ui::RequestFloatingNumber(core::FloatExtension::Format(damage), at, color, look.size, look.lifetime,
                                &GetWorld());
    UpdateHealthView(false);
}

// The bar takes a share of the maximum: 30 of 120 health gives 0.25. A maximum of zero shows an
// empty bar instead of dividing by it.
void Enemy::UpdateHealthView(bool isRegen) {
    if (hpBar) hpBar->UpdateValue(stats.maxHealth > 0 ? stats.currentHealth / stats.maxHealth : 0, isRegen);
}

// Rebuilds the loot from the spawner's authored amounts instead of scaling the present list, so
// repeated calls do not pile up the bonus. GoldDrop is a percentage: at 150, an authored 10 gold
// becomes 15. Without a hero the factor is 1, and without a spawner the list ends up empty.
void Enemy::UpdateLoot() {
    const float goldDrop = player ? player->Stat(StatType::GoldDrop) * 0.01f : 1;
    stats.loot.clear();
    economy::LootResources shown;
    if (spawner) {
        for (const auto& [type, amount] : spawner->lootResources.entries) {
            stats.loot.push_back(std::make_shared<ResourcesLoot>(type, amount * goldDrop));
            // The bar promises gold with the bonus; other kinds as authored.
            shown.entries.emplace_back(type, type == economy::ResourceType::Gold ? amount * goldDrop : amount);
        }
    }
    if (hpBar) hpBar->UpdateCost(shown);
}

void Enemy::DropLoot() {
    if (!player) player = platform::Service<hero::Player>::Find();
    // With no hero to receive them, neither the loot nor the item drop is handed out.
    if (!player) return;
    // The resources fly from where the enemy fell into the wallet.
    auto* flying = platform::Service<ui::FlyingResourceViews>::Find();
    const platform::Camera* camera = platform::Camera::Main();
    for (const auto& loot : stats.loot) {
        loot->Collect(*player);
        ui::RequestFloatingNumber(loot->ToString(), player->HealthBarPosition(), kWhite, kRewardTextSize, 0,
                                    &GetWorld());
        const auto* resources = dynamic_cast<const ResourcesLoot*>(loot.get());
        // Collect has already paid the reward, so a missing view or camera costs only the
        // animation. Loot that is not a resource, or has no positive amount, has nothing to fly.
        if (flying && camera && resources && resources->amount > 0)
            flying->Animate(resources->resourceType, camera->WorldToScreenPoint(BodyCentre()));
    }
    if (auto* items = platform::Service<items::ItemHelper>::Find())
        items->DropItems(stats.maxHealth, spawner && spawner->isBoss, GetTransform().Position());
}

// The point lies at the given radius in the ground plane, with the angle measured from the Z axis:
// angle 0 and radius 3 give (0, 0, 3).
Vector3 Enemy::RandomOnUnitCircle(float radius, platform::Random& random) {
    float angle = random.Range(0.0f, 2 * std::numbers::pi_v<float>);
    // A full turn points the same way as 0, so an upper end reached by the draw is folded back
    // into the range.
    if (angle >= 2 * std::numbers::pi_v<float>) angle = 0;
    return Vector3(std::sin(angle) * radius, 0, std::cos(angle) * radius);
}

// Takes the front entry each time because a removal moves the others forward. The count taken at
// the start bounds the loop even if an effect stays in the list, and the empty test ends it early
// when one removal takes out several.
void Enemy::RemoveDebuffs() {
    const std::size_t count = buffs.size();
    for (std::size_t i = 0; i < count && !buffs.empty(); ++i) buffs.front()->Remove(*this);
}

void Enemy::OnDeath() {
    onEnemyKilled.Invoke(*this);
}

// Marks the enemy after Apply and only if the list holds something, because an effect can decline
// its target: a StatEffect returns without joining when the stat is not there.
void Enemy::ApplyBuff(combat::IModifier& modifier) {
    modifier.Apply(*this);
    MarkIfCarrying();
}

void Enemy::MarkIfCarrying() {
    if (!buffs.empty()) effects::MarkCarryingEffects(*this);
}

bool Enemy::BuffsRunning() const {
    // A dead hero freezes every enemy, its poisons and fires too: a kill while
    // the world stands still would be booked with nobody to earn it.
    const bool dying = stateController && stateController->CurrentState() == StateType::Death;
    // IsDead covers the moments between the deadly hit and the change to the Death state, which
    // the state test alone would miss.
    return !IsDead() && !dying && stats.currentHealth < stats.maxHealth && !HeroUntargetable();
}

void Enemy::ProcessBuffs(float deltaTime) {
    // An effect may remove itself while processed: the count is read anew each step.
    for (std::size_t i = 0; i < buffs.size(); ++i) buffs[i]->Process(deltaTime);
}

// Returns a member list that is refilled at each call. Use the result before calling again, and do
// not keep the reference.
const std::vector<combat::IDefenderSpawner*>& Enemy::GetDefenders() const {
    defenders_.clear();
    if (spawner) {
        for (EnemySpawner* defender : spawner->Defenders) {
            if (defender) defenders_.push_back(defender);
        }
    }
    // The hit enemy itself is provoked last.
    defenders_.push_back(&self_);
    return defenders_;
}

// EnemyBehaviourSystem leaves out entities with the pool marker, so taking it off is what lets the
// enemy be advanced again.
void Enemy::OnGet() {
    GetWorld().Remove<core::InPoolMarker>(entity);
    GetSceneObject().SetActive(true);
}

void Enemy::OnReclaim() {
    // An enemy put back before it was given an entity has nothing to mark.
    if (entity) GetWorld().Set<core::InPoolMarker>(entity);
    GetSceneObject().SetActive(false);
}

}  // namespace zorvic::enemies
