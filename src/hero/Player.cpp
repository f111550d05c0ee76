/*
 * Runs the hero's stats, health, gear and attack timer. OnCreate publishes the hero and its wallet
 * as services and ties stat changes to movement and attack speed; Process and ProcessAttack then
 * drive income, effects and swings. ProcessAttack counts remainingTime down and calls OnAttack,
 * which works out the damage, hands the target the on-hit effects and the blow, and may splash
 * others and push them back. Equip and Unequip work as a pair on the stat table and
 * attackModifiers. OnDestroy ends the subscriptions before it saves the hit points and withdraws
 * the services.
 */
#include "hero/Player.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "balance/Player.h"
#include "combat/AttackTargetComponent.h"
#include "combat/EnemyTargetMarker.h"
#include "combat/IDefended.h"
#include "combat/IDefenderSpawner.h"
#include "combat/IModifier.h"
#include "combat/ITargetQueries.h"
#include "combat/NodeTargetMarker.h"
#include "core/FloatExtension.h"
#include "core/SaveStore.h"
#include "core/SoundQueue.h"
#include "economy/ResourcesInitializer.h"
#include "effects/ACarrier.h"
#include "effects/CarrierFactory.h"
#include "hero/CameraComponent.h"
#include "hero/VisualPlayerEquipment.h"
#include "platform/animation/Animator.h"
#include "platform/base/Service.h"
#include "platform/base/Time.h"
#include "platform/ecs/World.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/routines/Routines.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/ObjectBuilder.h"
#include "platform/scene/ParticleEffect.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TemplateLibrary.h"
#include "platform/services/Random.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenRunner.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "stats/StatsData.h"
#include "ui/FloatingNumbers.h"
#include "ui/UiTweens.h"

namespace zorvic::hero {

using core::FloatExtension;
using platform::Color;
using platform::Entity;
using platform::Vector3;
using stats::StatType;

namespace {

const Color kDamageTakenColor{1, 0.2f, 0.2f, 0.9f};
const Color kRed{1, 0, 0, 1};
constexpr float kDefenderAggression = 8;

// Keeps an enemy facing the way it faced when hit while it slides back.
platform::Routine HoldRotation(platform::Transform& transform, platform::Quaternion rotation, float seconds) {
    // The transform is held by reference across frames and must outlive the routine; the rotation
    // is a copy, so it stays as it was at the hit. Writing it every frame undoes whatever turned
    // the enemy in between.
    const double end = platform::Time::time + seconds;
    while (platform::Time::time < end) {
        transform.SetRotation(rotation);
        co_await platform::NextFrame{};
    }
}

}  // namespace

// statMap_ holds plain pointers into playerStats, which owns the stats, so the table's entries
// must stay in place for the hero's whole life.
Player::Player() {
    for (const auto& stat : playerStats.Stats()) statMap_[stat->statType] = stat.get();
}

Player::~Player() = default;

void Player::ReadFields(platform::FieldReader& reader) {
    reader.ReadOptional("splashDistance", splashDistance);
    reader.ReadOptional("lightningDistance", lightningDistance);
    reader.ReadOptional("baseAttackTicks", baseAttackTicks);
    reader.ReadOptional("visialAttackRateKoef", visialAttackRateKoef);
    reader.ReadOptional("attackHitTime", attackHitTime);
    reader.ReadOptional("healthBarHeight", healthBarHeight);
    reader.ReadReference("skinnedMeshRenderer", skinnedMeshRenderer, false);
    reader.ReadReference("visualPlayerEquipment", visualPlayerEquipment, false);
    reader.ReadOptional("lifestealParticle", fxConfig.lifeSteal);
    reader.ReadOptional("splashParticle", fxConfig.splash);
    reader.ReadOptional("helixParticle", fxConfig.helix);
    if (reader.Has("fxConfig")) fx.ReadFields(reader.Object("fxConfig"));
    // An authored list replaces the carriers read before it; without the field they stay as they
    // are. Binding waits for OnCreate.
    if (reader.Has("attackModifiers")) {
        ownModifiers.clear();
        for (platform::FieldReader* carrier : reader.Objects("attackModifiers"))
            ownModifiers.push_back(effects::ReadCarrier(*carrier));
    }
    // The stats' names, descriptions, colours and icons, from a file of the data folder.
    std::string statsFile;
    if (reader.ReadOptional("statsData", statsFile)) {
        if (!reader.Context()) reader.Fail("statsData", "cannot be read here");
        std::string problem;
        auto loaded = stats::StatsData::Load(reader.Context()->Templates().DataDir() / statsFile, problem);
        if (!loaded) reader.Fail("statsData", problem);
        playerStats.statsData = std::move(*loaded);
    }
}

// The wallet is filled before it is published as a service, and the stats' display data is settled
// before health, speed and views are worked out from the stats.
void Player::OnCreate() {
    platform::Service<Player>::Set(this);
    // The hero owns the wallet: its entries are bound before anyone uses them.
    economy::ResourcesInitializer::Fill(resourcesData);
    platform::Service<economy::ResourcesData>::Set(&resourcesData);

    // Display data published as a service wins over the file read by ReadFields.
    if (const auto* display = platform::Service<stats::StatsData>::Find()) playerStats.statsData = *display;
    // The default depends on a stat, so it is set here and not in the header: with Health at 100
    // it is 50.
    currentHealth.defaultValue = 0.5f * Stat(StatType::Health);
    needExp = balance::Player::GetExp(level.Value());

    if (!navMeshAgent) navMeshAgent = GetSceneObject().GetBehaviour<platform::NavMeshAgent>();
    if (!animator) animator = GetSceneObject().GetBehaviourInChildren<platform::Animator>(true);
    // The subscription below only reports later changes, so the present speed is set by hand
    // first. The stat counts in hundredths: 350 gives the agent a speed of 3.5.
    if (navMeshAgent) navMeshAgent->speed = Stat(StatType::Speed) / 100;
    speedChanged_ = playerStats[StatType::Speed].OnValueUpdate.Subscribe([this](float value) {
        if (navMeshAgent) navMeshAgent->speed = value / 100;
    });
    attackSpeedChanged_ = playerStats[StatType::AttackSpeed].OnValueUpdate.Subscribe(
        [this](float value) { OnAttackSpeedChanged(value); });
    // Regeneration changes the health every frame; it is written when the save is.
    flushing_ = core::SaveStore().onFlushing.Subscribe([this] { currentHealth.Save(); });

    if (animator) {
        animator->SetHandler("TrailStart", [this] { TrailStart(); });
        animator->SetHandler("TrailEnd", [this] { TrailEnd(); });
        animator->SetHandler("Death", [this] { Death(); });
        animator->SetHandler("Empty", [this] { Empty(); });
    }
    fullHpColor = stats::ParseHexColor("#2EE52E").value_or(Color{});
    UpdateHealthView();
    // The hero's own carriers go in before gear is worn, and need both steps: the list gets them
    // processed and applied on hits, Bind tells them who attacks.
    for (const auto& carrier : ownModifiers) {
        attackModifiers.push_back(carrier.get());
        Bind(carrier.get(), true);
    }
}

// A camera assigned beforehand is kept; otherwise the first entity with a CameraComponent supplies
// it. With none, camera stays null and ShakeCamera does nothing.
void Player::OnFirstFrame() {
    if (!camera) {
        platform::World& world = GetWorld();
        auto& cameras = world.GetFilter<platform::With<CameraComponent>>();
        if (cameras.Count() > 0) camera = cameras.Get<CameraComponent>(0).transform;
    }
}

void Player::OnDestroy() {
    // The callbacks capture this, so they are dropped first, before the hero goes away.
    speedChanged_.Reset();
    attackSpeedChanged_.Reset();
    flushing_.Reset();
    // The game flushes after its scenes are gone; a store already taken away
    // (a test's) has nothing left to keep it in.
    if (platform::Service<platform::IKeyValueStore>::Find()) currentHealth.Save();
    platform::Service<economy::ResourcesData>::Unset(&resourcesData);
    platform::Service<Player>::Unset(this);
}

platform::Transform& Player::Transform() {
    return GetTransform();
}

// The world of the hero's own object comes first; the shared service is used only when the object
// has none.
platform::World& Player::GetWorld() const {
    if (platform::World* world = GetSceneObject().GetEntityWorld()) return *world;
    return platform::Service<platform::World>::Get();
}

platform::Random& Player::Rng() {
    return platform::Service<platform::Random>::Get();
}

Vector3 Player::HealthBarPosition() const {
    return GetTransform().Position() + Vector3(0, healthBarHeight, 0);
}

// With needExp at 100 and exp at 90, a gift of 250 makes 340, then leaves 240 and raises the level
// once; the rest waits for the next call. needExp is renewed before OnLevelUp, so listeners
// already see the new threshold. OnExpChanged follows on every call, level or not.
void Player::GiveExp(float amount) {
    exp.SetValue(exp.Value() + amount);
    if (exp.Value() >= needExp) {
        exp.SetValue(exp.Value() - needExp);
        level.SetValue(level.Value() + 1);
        needExp = balance::Player::GetExp(level.Value());
        core::SoundQueue::Play(core::Sound::LevelUp);
        OnLevelUp();
    }
    OnExpChanged();
}

void Player::AddHitPoints(float amount) {
    // The cap also works downwards: at 80 hit points with Health lowered to 60, adding 0 gives 60.
    currentHealth.SetValue(std::min(currentHealth.Value() + amount, Stat(StatType::Health)));
}

void Player::ApplyDamage(float damage, combat::DamageType damageType) {
    const Vector3 at = HealthBarPosition();
    // Evasion has diminishing returns: 25 gives 1 / 1.25 = 0.8, so a roll of 0.8 or more misses. A
    // miss ends here, without damage or a counter-attack.
    const float hitChance = 1.0f / (1.0f + 0.01f * Stat(StatType::Evasion));
    if (Rng().Unit() >= hitChance) {
        ui::RequestFloatingNumber("MISS", at, kDamageTakenColor, 2.2f, 0.7f, &GetWorld());
        return;
    }
    // clamp needs its low bound below the high one, which a hit below zero turns round.
    damage = damage > 0 ? std::clamp(damage - Stat(StatType::Defense), 0.25f * damage, damage) : 0.0f;
    // Only Range damage uses RangeResistance; every other type falls under MeleeResistance. A
    // resistance of 25 turns the 5 above into 5 / 1.25 = 4.
    const float resistance =
        Stat(damageType == combat::DamageType::Range ? StatType::RangeResistance : StatType::MeleeResistance);
    damage = damage / (1.0f + 0.01f * resistance);
    // Health stops at zero, and nothing more happens here when it gets there: OnDeath is raised by
    // Death, which the animation calls.
    currentHealth.SetValue(std::max(currentHealth.Value() - damage, 0.0f));
    ui::RequestFloatingNumber(FloatExtension::Format(damage), at, kDamageTakenColor, 2.2f, 0.7f, &GetWorld());
    core::SoundQueue::Play(core::Sound::Hit);

    const float counterAttack = Stat(StatType::CounterAttack);
    // The roll is made on every hit that lands, even with no CounterAttack, so the stat does not
    // change how many random numbers a hit uses. It succeeds on values below 12 out of 100. The
    // counter-attack deals the stat as it is, with no critical roll, to each enemy found within 3
    // units.
    if (Rng().Range(0.0f, 100.0f) < 12 && counterAttack > 0) {
        if (auto* queries = platform::Service<combat::ITargetQueries>::Find()) {
            platform::World& world = GetWorld();
            for (const Entity enemy : queries->EnemiesInRadius(3)) {
                if (auto* attackTarget = world.TryGet<combat::AttackTargetComponent>(enemy);
                    attackTarget && attackTarget->target) {
                    attackTarget->target->ApplyDamage(counterAttack, combat::DamageType::Normal);
                }
            }
        }
        if (platform::TweenRunner* tweens = ui::UiTweens()) {
            // A spin or punch still running would be the next one's base: the hero
            // would keep a little of it for good.
            counterSpin_.Complete();
            counterPunch_.Complete();
            counterSpin_ = platform::DoRotate(*tweens, GetTransform(), Vector3(0, 360, 0), 0.35f,
                                              platform::RotateMode::WorldAxisAdd);
            counterPunch_ = platform::DoPunchScale(*tweens, GetTransform(), Vector3(0.12f), 0.35f);
        }
        platform::ParticleEffect::Play(GetSceneObject().GetScene(), fxConfig.helix, GetTransform().Position(),
                                       GetTransform().Rotation());
    }
}

void Player::UpdateHealthView() {
    const float health = Stat(StatType::Health);
    // A Health of zero or less shows an empty bar instead of dividing by it.
    const float fraction = health > 0 ? currentHealth.Value() / health : 0;
    if (healthImage) {
        healthImage->SetFillAmount(fraction);
        // Exactly a quarter already counts as low: 25 of 100 is red, 26 is not.
        healthImage->color = fraction <= 0.25f ? kRed : fullHpColor;
    }
    if (!healthText) return;
    const float value = currentHealth.Value();
    // Bits are compared, not numbers, so a NaN equals itself and does not rewrite the label each
    // frame. A different label is written even when the health is the same.
    if (!shownHealth_ || std::memcmp(&*shownHealth_, &value, sizeof value) != 0 || shownHealthIn_ != healthText) {
        shownHealth_ = value;
        shownHealthIn_ = healthText;
        // Regeneration changes it most frames: formatted only when the label is read.
        healthText->SetTextLater([value] { return FloatExtension::Format(value); });
    }
}

// Income is a rate spread over the frames: 30 with a deltaTime of 0.02 adds 0.6 gold.
void Player::Process(float deltaTime) {
    // Adding nothing would only rewrite the amount and wake every gold view.
    if (const float income = Stat(StatType::GoldIncome) * deltaTime; income != 0) {
        auto& gold = resourcesData.GetResource(economy::ResourceType::Gold);
        gold.SetValue(gold.Value() + income);
    }
    // This loop holds iterators into attackModifiers, so a modifier must not equip or unequip
    // anything while it is processed.
    for (combat::IModifier* modifier : attackModifiers) modifier->Process(deltaTime);
    ProcessBuffs(deltaTime);
}

void Player::ApplyBuff(combat::IModifier& modifier) {
    // The hero adds nothing to buffs itself; the modifier's Apply decides what to do with it.
    modifier.Apply(*this);
}

void Player::ProcessBuffs(float deltaTime) {
    // An effect may remove itself while processed: the count is read anew each step.
    for (std::size_t i = 0; i < buffs.size(); ++i) buffs[i]->Process(deltaTime);
}

// Stat modifiers count for every item, while the on-hit effect and the looks are for equipment
// only, so a ring changes stats and nothing else. Modifiers for a stat the table lacks are
// skipped. attackModifiers keeps a plain pointer to the item's effect, so the effect must live
// until Unequip.
void Player::Equip(IEquippable& item) {
    for (stats::StatModifier* modifier : item.EquipStats()) {
        if (stats::Stat* stat = playerStats.Find(modifier->statType)) stat->AddModifier(*modifier);
    }
    if (!item.IsEquipment()) return;
    if (combat::IModifier* onHit = item.OnHitModifier()) {
        attackModifiers.push_back(onHit);
        Bind(onHit, true);
    }
    if (visualPlayerEquipment) visualPlayerEquipment->Equip(item.Visual());
}

void Player::Unequip(IEquippable& item) {
    for (stats::StatModifier* modifier : item.EquipStats()) {
        if (stats::Stat* stat = playerStats.Find(modifier->statType)) stat->RemoveModifier(*modifier);
    }
    if (!item.IsEquipment()) return;
    if (combat::IModifier* onHit = item.OnHitModifier()) {
        // Only an effect found in the list is removed and unbound, so taking off an item that was
        // never put on leaves its carrier's attacker alone. One entry goes per call.
        if (auto it = std::find(attackModifiers.begin(), attackModifiers.end(), onHit);
            it != attackModifiers.end()) {
            attackModifiers.erase(it);
            Bind(onHit, false);
        }
    }
    if (visualPlayerEquipment) visualPlayerEquipment->Unequip(item.Visual());
}

void Player::Bind(combat::IModifier* modifier, bool bound) {
    // Modifiers that are not carriers have no attacker to set; the cast gives null for them and
    // they are left as they are.
    if (auto* carrier = dynamic_cast<effects::ACarrier*>(modifier)) carrier->SetAttacker(bound ? this : nullptr);
}

Vector3 Player::AttackerPosition() {
    return GetTransform().Position();
}

// Without a query service there are simply no targets, as in EnemiesInRadius, so effects get an
// empty list.
std::vector<Entity> Player::ChainTargets(int length, float hop, Entity excluded) {
    auto* queries = platform::Service<combat::ITargetQueries>::Find();
    return queries ? queries->Chain(length, hop, excluded) : std::vector<Entity>{};
}

std::vector<Entity> Player::EnemiesInRadius(float radius) {
    auto* queries = platform::Service<combat::ITargetQueries>::Find();
    return queries ? queries->EnemiesInRadius(radius) : std::vector<Entity>{};
}

platform::Scene& Player::AttackerScene() {
    return GetSceneObject().GetScene();
}

void Player::TrailStart() {
    if (visualPlayerEquipment) visualPlayerEquipment->SetTrail(true);
}

void Player::TrailEnd() {
    if (visualPlayerEquipment) visualPlayerEquipment->SetTrail(false);
}

// Called by the animation's "Death" event, so listeners hear of the death when the clip reaches
// that point, not when health hits zero.
void Player::Death() {
    OnDeath();
}

void Player::SetAnimationState(HeroAnimationState state) {
    if (animator) animator->SetInteger(kHeroAnimationParameter, static_cast<int>(state));
}

float Player::AttackHitMoment() const {
    if (animator) {
        // Events count from zero, so the clip needs at least two for event 1 to exist.
        if (const platform::AnimationClip* clip = animator->FindClip("Attack");
            clip && clip->events.size() > 1) {
            return clip->events[1].time;
        }
    }
    return attackHitTime;
}

// With baseAttackTicks at 120, a speed of 240 gives a rate of 2 and a cooldown of 0.5. At a
// visialAttackRateKoef of 1.1 the animation plays 2.2 times as fast, so a hit moment of 0.33 comes
// after 0.15. The speed must be above zero, since the rate is divided by. The countdown starts
// over on each change.
void Player::OnAttackSpeedChanged(float attackSpeed) {
    const float rate = attackSpeed / baseAttackTicks;
    if (animator) animator->SetFloat("AttackSpeed", visialAttackRateKoef * rate);
    cooldown = 1.0f / rate;
    attackTime = AttackHitMoment() / (visialAttackRateKoef * rate);
    remainingTime = cooldown;
}

void Player::ProcessAttack(float deltaTime) {
    remainingTime -= deltaTime;
    // Without a target in range the countdown stops at attackTime, so the hero stands ready and
    // swings as soon as attackState is set. From there, exactly the time up to the clip's hit
    // moment is left, and the blow lands with the animation.
    if (!attackState && remainingTime < attackTime) {
        remainingTime = attackTime;
    } else if (remainingTime < attackTime) {
        SetAnimationState(HeroAnimationState::Swing);
    }
    if (remainingTime < 0) {
        OnAttack();
        // Adding the cooldown keeps the overshoot: at -0.01 with a cooldown of 0.5, the next wait
        // is 0.49, so the attack rate does not drift with the frame rate.
        remainingTime += cooldown;
        SetAnimationState(HeroAnimationState::Idle);
        // The flag holds for one blow; it has to be set again for the next swing to start.
        attackState = false;
    }
}

void Player::OnAttack() {
    platform::World& world = GetWorld();
    const bool onNode = world.Has<combat::NodeTargetMarker>(target);
    // Resource nodes never take critical hits. A Crit of 20 means rolls below 0.2.
    const bool critical = Rng().Unit() < Stat(StatType::Crit) / 100 && !onNode;
    float damage = Stat(StatType::Attack);
    // CritMult is a percentage: 40 damage at 150 becomes 60, then varies by 2 percent either way,
    // from 58.8 to 61.2.
    if (critical) damage = damage * Stat(StatType::CritMult) / 100 * Rng().Range(0.98f, 1.02f);

    // Defenders are alerted even when the target turns out to have nothing to damage. The
    // component is looked up only afterwards, so the pointer is not held across that call.
    ProcessDefenders(target);
    auto* attackTarget = world.TryGet<combat::AttackTargetComponent>(target);
    if (!attackTarget || !attackTarget->target) return;
    // Target and position are copied before any damage is dealt, so the splash still knows whom to
    // leave out if target changes meanwhile.
    const Entity mainTarget = target;
    const Vector3 targetPosition =
        attackTarget->transform ? attackTarget->transform->Position() : attackTarget->position;

    // Wood and stone per hit, life steal, on-hit effects and critical effects are for targets
    // other than nodes; a node takes just the blow and any splash.
    if (!onNode) {
        core::SoundQueue::Play(critical ? core::Sound::Critical : core::Sound::Hit);
        auto add = [this](economy::ResourceType type, float amount) {
            // A zero amount is skipped, so the wallet's entry is not rewritten for nothing.
            if (amount == 0) return;
            auto& holder = resourcesData.GetResource(type);
            holder.SetValue(holder.Value() + amount);
        };
        add(economy::ResourceType::Wood, Stat(StatType::WoodPerHit));
        add(economy::ResourceType::Stone, Stat(StatType::StonePerHit));
        if (const float lifeSteal = Stat(StatType::LifeSteal); lifeSteal > 0) {
            if (Rng().Range(0.0f, 100.0f) < Stat(StatType::LifeSteelChance)) {
                platform::ParticleEffect::Play(GetSceneObject().GetScene(), fxConfig.lifeSteal,
                                               GetTransform().Position(), GetTransform().Rotation());
                AddHitPoints(lifeSteal);
            }
        }
        if (attackTarget->buffable) {
            // Effects are handed over before the main blow below, while the target has not yet
            // taken it.
            for (combat::IModifier* effect : attackModifiers) attackTarget->buffable->ApplyBuff(*effect);
        }
        if (critical) {
            SlowMotion();
            ShakeCamera();
            ui::RequestFloatingNumber(FloatExtension::Format(damage), targetPosition, kRed, 6.5f, 1.6f,
                                      &world);
        }
    }

    attackTarget->target->ApplyDamage(damage, combat::DamageType::Normal);

    if (Stat(StatType::Splash) > 0 && Rng().Range(0.0f, 100.0f) < Stat(StatType::SplashChance)) {
        platform::ParticleEffect::Play(GetSceneObject().GetScene(), fxConfig.splash,
                                       GetTransform().Position(), GetTransform().Rotation());
        std::vector<Entity> struck;
        // Splash is a percentage of the blow, critical bonus included: 50 on a blow of 60 deals 30
        // to each other target.
        const float splashDamage = damage * Stat(StatType::Splash) / 100;
        if (auto* queries = platform::Service<combat::ITargetQueries>::Find()) {
            for (const Entity other : queries->TargetsInFront(GetTransform(), splashDistance)) {
                if (other == mainTarget) continue;
                if (auto* splashed = world.TryGet<combat::AttackTargetComponent>(other);
                    splashed && splashed->target) {
                    splashed->target->ApplyDamage(splashDamage, combat::DamageType::Normal);
                    // Anything in front can be damaged, but only enemies are pushed back.
                    if (world.Has<combat::EnemyTargetMarker>(other)) struck.push_back(other);
                }
            }
        }
        // The main target took the full blow already and is left out of the loop, but it is pushed
        // back with the rest.
        if (world.Has<combat::EnemyTargetMarker>(mainTarget)) struck.push_back(mainTarget);
        Knockback(struck);
    }
}

void Player::Knockback(const std::vector<Entity>& enemies) {
    platform::World& world = GetWorld();
    const Vector3 from = GetTransform().Position();
    for (const Entity enemy : enemies) {
        auto* attackTarget = world.TryGet<combat::AttackTargetComponent>(enemy);
        if (!attackTarget || !attackTarget->sceneObject) continue;
        auto* agent = attackTarget->sceneObject->GetBehaviour<platform::NavMeshAgent>();
        // Enemies without an agent, or with one slower than 0.5, keep their ground.
        if (!agent || agent->speed < 0.5f) continue;
        Vector3 away = attackTarget->sceneObject->transform.Position() - from;
        // The push is kept level. An enemy right on the hero's spot has no direction, and
        // normalizing a zero vector would give NaN, so its velocity becomes zero.
        away.y = 0;
        if (glm::length(away) > 0) away = glm::normalize(away);
        agent->SetVelocity(5.0f * away);
        if (agent->acceleration > 0) {
            if (auto* routines = platform::Service<platform::Routines>::Find()) {
                platform::Transform& transform = attackTarget->sceneObject->transform;
                // A speed of 5 slowed by the agent's acceleration lasts 5 / acceleration: at 8
                // that is 0.625 seconds of holding the rotation. The check above keeps the
                // division from zero.
                routines->Start(HoldRotation(transform, transform.Rotation(), 5 / agent->acceleration),
                                *attackTarget->sceneObject);
            }
        }
    }
}

void Player::SlowMotion() {
    if (platform::TweenRunner* tweens = ui::UiTweens()) {
        // timeScale is global, so the whole game slows to 0.2 and climbs back to 1. The callback
        // captures nothing and does not depend on the hero still existing.
        tweens->Float(0.2f, 1.0f, 0.4f, [](float value) { platform::Time::timeScale = value; })
            .SetEase(platform::Ease::Linear)
            .SetUpdate(true);
    }
}

void Player::ShakeCamera() {
    platform::TweenRunner* tweens = ui::UiTweens();
    if (!tweens || !camera) return;
    platform::DoShakePosition(*tweens, *camera, 0.08f, Vector3(0.25f), 10, 90, true);
}

void Player::ProcessDefenders(Entity attacked) {
    platform::World& world = GetWorld();
    auto* attackTarget = world.TryGet<combat::AttackTargetComponent>(attacked);
    if (!attackTarget || !attackTarget->sceneObject) return;
    // Targets without defenders, nodes among them, pass through here unchanged; empty places in
    // the defender list are skipped.
    if (const auto* defended = attackTarget->sceneObject->GetBehaviour<combat::IDefended>()) {
        for (combat::IDefenderSpawner* spawner : defended->GetDefenders()) {
            if (spawner) spawner->AlertSpawned(kDefenderAggression);
        }
    }
}

}  // namespace zorvic::hero
