/*
 * Runs a harvestable node from the first hit through payout to regrowth. OnCreate names the stored
 * values and finds the visuals; OnFirstFrame reads those values and hooks up the hero, so it has
 * to come second. ApplyDamage lowers amount, and the hit that empties it goes through Exhaust,
 * which pays, notes the time and sets DisabledTargetMarker. TryRegrow and RefillNowIfAsked fill
 * amount and take the marker off again, while DailyRefillIfDue restores only the number of
 * regrowths left. A change of amount is followed by UpdateState, which derives the visual and the
 * sign from the stored values.
 */
#include "harvest/Resource.h"

#include <limits>

#include "combat/AttackTargetComponent.h"
#include "combat/DisabledTargetMarker.h"
#include "combat/IDefenderSpawner.h"
#include "core/FloatExtension.h"
#include "core/GameData.h"
#include "core/LongExtension.h"
#include "core/NumberText.h"
#include "core/SoundQueue.h"
#include "economy/Cost.h"
#include "economy/ResourcesData.h"
#include "harvest/RefillRequestMarker.h"
#include "harvest/ResourceAuthoring.h"
#include "hero/Player.h"
#include "platform/base/Service.h"
#include "platform/base/Time.h"
#include "platform/ecs/World.h"
#include "platform/frame/GameLoop.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/ParticleEffect.h"
#include "platform/scene/SceneObject.h"
#include "platform/services/Log.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenRunner.h"
#include "platform/widgets/CanvasHost.h"
#include "platform/widgets/Text.h"
#include "stats/StatType.h"
#include "ui/FloatingNumbers.h"
#include "ui/HPBarAPI.h"

namespace zorvic::harvest {

using core::FloatExtension;
using platform::Vector3;
using stats::StatType;

namespace {

// Warm against the white loot line and payout, and clear on the grass.
const platform::Color kHitColor{1, 0.78f, 0.3f, 1};
// Beside the node's bar (half its width is 1.1) rather than through its loot
// line, on the side away from the hero so it stays off the hero too; the
// numbers' own spread is 1 either way.
constexpr float kHitAside = 2.3f;
const platform::Color kPayoutColor{1, 1, 1, 1};

// Null without a game loop, so callers check before they animate.
platform::TweenRunner* Tweens() {
    auto* loop = platform::Service<platform::GameLoop>::Find();
    return loop ? &loop->Tweens() : nullptr;
}

// A stable text of a position, for nodes authored without one.
std::string PositionText(const Vector3& p) {
    return core::ToText(p.x) + "_" + core::ToText(p.y) + "_" + core::ToText(p.z);
}

}  // namespace

void Resource::ReadFields(platform::FieldReader& reader) {
    reader.ReadEnum("type", type, economy::ResourceTypeFieldNames());
    reader.ReadOptional("miningCoef", miningCoef);
    reader.ReadOptional("baseAmount", baseAmount);
    reader.ReadOptional("maxCount", maxCount);
    reader.ReadOptional("respawnTime", respawnTime);
    reader.ReadOptional("expReward", expReward);
    reader.ReadOptional("zoneId", zoneId);
    reader.ReadOptional("handBalance", handBalance);
    reader.ReadOptional("hardLevel", hardLevel);
    reader.ReadOptional("positionText", positionText);
    reader.ReadOptional("onAttackParticles", onAttackParticles);
    reader.ReadReference("refreshObject", refreshObject, false);
    reader.ReadOptional("refreshLabel", refreshLabelPath_);
    reader.ReadReference("hpBar", hpBar, false);
    reader.ReadReferences("Defenders", Defenders, false);
    std::vector<std::string> statePaths;
    // The list may be left out, but if given it needs all three in this order, because ShowVisual
    // uses the Visual value as the index.
    if (reader.ReadOptional("states", statePaths) && statePaths.size() != 3) {
        reader.Fail("states", "expected the full, damaged and stump objects (3 paths)");
    }
    statePaths_ = std::move(statePaths);
    // 0 is allowed and means that regrowth isn't limited.
    if (maxCount < 0) reader.Fail("maxCount", "must not be negative");
}

void Resource::OnCreate() {
    finalAmount = baseAmount;
    if (positionText.empty()) positionText = PositionText(GetTransform().Position());
    // The position text keys this node's stored values, so it must be settled before the names are
    // built. Two nodes with the same text would get the same names, and moving a node authored
    // without a text changes its names.
    amount.name = positionText + "_amount";
    // A node with nothing stored yet starts full.
    amount.defaultValue = baseAmount;
    destroyedTime.name = positionText + "_timer";
    currentCount.name = positionText + "_currentCount";
    lastRefill.name = positionText + "_lastRefill";
    for (const std::string& path : statePaths_) {
        platform::Transform* state = GetTransform().Find(path);
        // A path that isn't found still takes its slot as null, or the later visuals would move to
        // the wrong index.
        states.push_back(state ? &state->GetSceneObject() : nullptr);
    }
    // Taken before any hit tilts the node; ApplyDamage swings back to this rotation.
    restRotation_ = GetTransform().LocalRotation();
    if (refreshObject && !refreshLabel) {
        if (const auto* host = refreshObject->GetBehaviour<platform::CanvasHost>()) {
            refreshLabel = host->FindAs<platform::Text>(refreshLabelPath_);
            if (!refreshLabel) {
                platform::Log::Warning("Resource " + positionText + ": the refresh sign has no text \"" +
                                       refreshLabelPath_ + "\"");
            }
        }
    }
}

void Resource::OnFirstFrame() {
    platform::World& world = World();
    if (auto* attackTarget = world.TryGet<combat::AttackTargetComponent>(entity)) {
        attackTarget->position = GetTransform().Position();
    }
    // A node already empty at the start gets the marker that Exhaust would have set.
    if (amount.Value() <= 0) world.Set<combat::DisabledTargetMarker>(entity);

    player = platform::Service<hero::Player>::Find();
    gameData = platform::Service<core::GameData>::Find();
    if (player) {
        // The callback holds a bare this, so OnDestroy has to drop the subscription before the
        // node goes.
        woodDrop_ =
            player->playerStats[StatType::WoodDrop].OnValueUpdate.Subscribe([this](float) { UpdateLoot(); });
        stoneDrop_ =
            player->playerStats[StatType::StoneDrop].OnValueUpdate.Subscribe([this](float) { UpdateLoot(); });
    }
    if (hpBar) hpBar->Init(economy::LootResources{{{type, finalAmount}}}, Fraction());
    UpdateLoot();

    const std::int64_t now = core::NowSeconds();
    // The day's refill comes before UpdateState, so that the sign is judged by the new count.
    if (core::LongExtension::NeedRefresh(lastRefill.Value(), kDay, now)) {
        lastRefill.SetValue(now);
        currentCount.SetValue(maxCount);
    }
    UpdateState();
}

void Resource::OnDestroy() {
    // The hero may already be gone when both go with their scenes; the
    // subscriptions know.
    woodDrop_.Reset();
    stoneDrop_.Reset();
}

// The world of the node's own scene goes first; the shared one serves only when the scene has
// none.
platform::World& Resource::World() const {
    if (platform::World* world = GetSceneObject().GetEntityWorld()) return *world;
    return platform::Service<platform::World>::Get();
}

float Resource::BaseScale() const {
    return ResourceAuthoring::BaseScale(hardLevel);
}

// The stat is a percentage: baseAmount 10 with WoodDrop at 150 pays 15. It is taken from
// baseAmount each time, not from the last finalAmount, so repeated calls don't pile up. Types
// other than wood and stone pay baseAmount unchanged.
void Resource::UpdateLoot() {
    float percent = 1;
    if (player && type == economy::ResourceType::Wood) percent = player->Stat(StatType::WoodDrop) / 100;
    if (player && type == economy::ResourceType::Stone) percent = player->Stat(StatType::StoneDrop) / 100;
    finalAmount = baseAmount * percent;
    if (hpBar) hpBar->UpdateCost(economy::LootResources{{{type, finalAmount}}});
}

// Shows the hit, adds the hero's bonus for the node's type, then takes the damage off amount. The
// bonus has to come before the floating number and the subtraction, which both use the raised
// damage. Gold gets neither the shake nor a bonus.
void Resource::ApplyDamage(float damage, combat::DamageType /*damageType*/) {
    platform::Transform& transform = GetTransform();
    const Vector3 position = transform.Position();
    platform::ParticleEffect::Play(GetSceneObject().GetScene(), onAttackParticles,
                                   position + Vector3(0, 0.5f, 0),
                                   platform::Transform::FromEulerAngles(Vector3(-90, 0, 0)), 0.5f);
    if (type != economy::ResourceType::Gold) {
        platform::TweenRunner* tweens = Tweens();
        // A tween left from the last hit would pull at the same transform as the new one.
        if (tweens) tweens->KillTweensOf(GetSceneObject().lifetime, true);
        if (type == economy::ResourceType::Wood) {
            transform.SetLocalEulerAngles(Vector3(0, 0, -3));
            if (tweens) {
                platform::DoRotateQuaternion(*tweens, transform, restRotation_, 0.3f)
                    .SetEase(platform::Ease::OutElastic);
            }
            if (player) damage += player->Stat(StatType::WoodDamage);
            core::SoundQueue::Play(core::Sound::Chop);
        } else {
            // This branch serves every type but wood and gold: the node jumps to 1.1 times its
            // size and springs back.
            transform.SetLocalScale(Vector3(1.1f * BaseScale()));
            if (tweens)
                platform::DoScale(*tweens, transform, BaseScale(), 0.3f).SetEase(platform::Ease::OutElastic);
            if (player) damage += player->Stat(StatType::StoneDamage);
            core::SoundQueue::Play(core::Sound::StoneBreak);
        }
    }
    const float away = player && player->GetTransform().Position().x > position.x ? -1.0f : 1.0f;
    ui::RequestFloatingNumber(FloatExtension::Format(damage), position + Vector3(away * kHitAside, 0, 0), kHitColor,
                              2.8f, 0, &World());

    const bool wasStanding = amount.Value() > 0;
    // The miningCoef scales what the node loses, not the number shown: damage 4 at 0.5 shows 4 and
    // takes 2. The result may fall below zero, so emptiness is tested with <= 0.
    amount.SetValue(amount.Value() - damage * miningCoef);
    // A stump hit again (a splash in the same blow) pays nothing twice.
    if (wasStanding && amount.Value() <= 0) Exhaust();
    UpdateState();
    if (hpBar) hpBar->UpdateValue(Fraction(), false);
}

// Called only for the hit that takes amount from above zero to zero or below, so the counters,
// payout and experience come once for each time the node is emptied.
void Resource::Exhaust() {
    if (gameData) {
        if (type == economy::ResourceType::Stone)
            gameData->choppedStones.SetValue(gameData->choppedStones.Value() + 1);
        if (type == economy::ResourceType::Wood)
            gameData->choppedTrees.SetValue(gameData->choppedTrees.Value() + 1);
    }
    Drop(type, finalAmount);
    OnMinedResources(type, finalAmount);
    // TryRegrow counts respawnTime from this moment.
    destroyedTime.SetValue(core::NowSeconds());
    World().Set<combat::DisabledTargetMarker>(entity);
    if (player) {
        player->GiveExp(expReward);
        player->AddHitPoints(player->Stat(StatType::HealthPerMine));
    }
}

void Resource::Drop(economy::ResourceType kind, float payout) {
    economy::ResourcesData* wallet =
        player ? &player->resourcesData : platform::Service<economy::ResourcesData>::Find();
    // With no wallet there is no payout, and no number claims one.
    if (!wallet) return;
    *wallet += economy::Cost{{kind, payout}};
    const Vector3 at = player ? player->HealthBarPosition() : GetTransform().Position();
    ui::RequestFloatingNumber(
        "+" + FloatExtension::Format(payout) + " " + economy::SpriteTag(economy::ResourceTypeName(kind)), at,
        kPayoutColor, 2.8f, 0, &World());
}

void Resource::ShowVisual(Visual visual) {
    visual_ = visual;
    for (std::size_t i = 0; i < states.size(); ++i) {
        // Each object is set on or off in one pass, so the old visual goes as the new one comes;
        // slots left null are skipped.
        if (states[i]) states[i]->SetActive(static_cast<int>(i) == static_cast<int>(visual));
    }
}

void Resource::UpdateState() {
    const float fraction = Fraction();
    if (fraction > 0.5f) {
        ShowVisual(Visual::Full);
    } else if (fraction <= 0) {
        // Tested before the damaged case, since zero and negative fractions are also below 0.5:
        // 0.8 is full, 0.3 damaged, -0.1 a stump.
        ShowVisual(Visual::Stump);
    } else if (fraction < 0.5f) {
        ShowVisual(Visual::Damaged);
    }
    const bool signShown = RefreshSignShown();
    if (refreshObject) refreshObject->SetActive(signShown);
    if (signShown) SetRefreshText(core::LongExtension::CooldownString(lastRefill.Value(), kDay, 3));
}

bool Resource::RefreshSignShown() {
    // The sign is for a node that is empty and has used up its regrowths, so that only the daily
    // refill gives it new ones; with maxCount 0 that can't happen.
    return maxCount > 0 && currentCount.Value() == 0 && amount.Value() <= 0;
}

void Resource::UpdateTextTimer() {
    // The countdown text is rebuilt only every kTimerEveryFrames frames. Showing and hiding the
    // sign is left to UpdateState.
    if (platform::Time::frameCount % kTimerEveryFrames != 0) return;
    if (RefreshSignShown()) SetRefreshText(core::LongExtension::CooldownString(lastRefill.Value(), kDay, 3));
}

void Resource::SetRefreshText(std::string text) {
    refreshText = std::move(text);
    if (refreshLabel) refreshLabel->SetText(refreshText);
}

void Resource::SetupForDungeon() {
    // No elapsed time comes near this value, so TryRegrow keeps refusing; RefillNowIfAsked doesn't
    // look at respawnTime and still works.
    respawnTime = std::numeric_limits<float>::max();
}

// Needs both the waiting time and a regrowth to spend. With maxCount 3 the node comes back three
// times after a refill, then stays a stump until the count is restored. Returns true only if it
// regrew.
bool Resource::TryRegrow(std::int64_t now) {
    // Compared as doubles because SetupForDungeon's huge respawnTime wouldn't fit an integer of
    // seconds. Exactly respawnTime seconds is enough.
    if (static_cast<double>(now - destroyedTime.Value()) < static_cast<double>(respawnTime)) return false;
    if (maxCount != 0 && currentCount.Value() <= 0) return false;
    amount.SetValue(baseAmount);
    // An unlimited node may stand at 0 here, and the check keeps its count from going negative.
    if (currentCount.Value() > 0) currentCount.SetValue(currentCount.Value() - 1);
    platform::Transform& transform = GetTransform();
    // Starts from nothing so that the tween can grow the node to its base size; without a tween
    // runner it gets that size at once.
    transform.SetLocalScale(Vector3(0));
    if (platform::TweenRunner* tweens = Tweens()) {
        tweens->KillTweensOf(GetSceneObject().lifetime);
        platform::DoScale(*tweens, transform, BaseScale(), 0.6f).SetEase(platform::Ease::OutBack);
    } else {
        transform.SetLocalScale(Vector3(BaseScale()));
    }
    UpdateState();
    ShowFull();
    // Takes back the marker set by Exhaust; left on, it would still call a full node disabled.
    World().Remove<combat::DisabledTargetMarker>(entity);
    return true;
}

// Full again without bringing up a hidden bar: both fills go back to the top.
void Resource::ShowFull() {
    if (hpBar) hpBar->UpdateValue(1, true);
}

// Restores the count but not amount: an empty node stays a stump until TryRegrow finds a regrowth
// to spend. Storing the time first keeps the refill from being due again at the next call.
bool Resource::DailyRefillIfDue(std::int64_t now) {
    if (!core::LongExtension::NeedRefresh(lastRefill.Value(), kDay, now)) return false;
    lastRefill.SetValue(now);
    currentCount.SetValue(maxCount);
    UpdateState();
    return true;
}

// Serves a pending AskRefill, skipping the waiting time and spending no regrowth. The flag and the
// marker go together, so one request fills the node once.
void Resource::RefillNowIfAsked() {
    if (!refillNow_) return;
    amount.SetValue(baseAmount);
    UpdateState();
    ShowFull();
    World().Remove<combat::DisabledTargetMarker>(entity);
    World().Remove<RefillRequestMarker>(entity);
    refillNow_ = false;
}

void Resource::AskRefill() {
    refillNow_ = true;
    // A request may come before the node has an entity to carry the marker; the flag keeps it
    // until BindEntity.
    if (entity) World().Set<RefillRequestMarker>(entity);
}

void Resource::BindEntity(platform::Entity nodeEntity) {
    entity = nodeEntity;
    // Makes up for a request made before there was an entity.
    if (refillNow_) World().Set<RefillRequestMarker>(entity);
}

// The rules work on a copy of the node's values, and only hardLevel and the scale are taken back
// from it. A node balanced by hand keeps the scale it has.
void Resource::SetSize(int size, platform::Random& random) {
    ResourceValues values = Values();
    ResourceAuthoring::SetSize(values, size, random);
    hardLevel = values.hardLevel;
    if (!handBalance) GetTransform().SetLocalScale(Vector3(values.scale));
}

// Like SetSize, this lets ResourceAuthoring work on a copy. The fields written back are the ones
// copied here, so a further value changed by the rules would need its own line to reach the node.
void Resource::Balance(float amountCoef, float respawn) {
    ResourceValues values = Values();
    ResourceAuthoring::Balance(values, amountCoef, respawn);
    respawnTime = values.respawnTime;
    expReward = values.expReward;
    miningCoef = values.miningCoef;
    baseAmount = values.baseAmount;
    finalAmount = values.finalAmount;
}

ResourceValues Resource::Values() const {
    ResourceValues values;
    values.type = type;
    values.zoneId = zoneId;
    values.handBalance = handBalance;
    values.hardLevel = hardLevel;
    values.miningCoef = miningCoef;
    values.baseAmount = baseAmount;
    values.finalAmount = finalAmount;
    values.respawnTime = respawnTime;
    values.expReward = expReward;
    // Derived from hardLevel, not read from the transform, which a hit or a regrowth may be
    // animating.
    values.scale = BaseScale();
    return values;
}

}  // namespace zorvic::harvest
