/*
 * Shocks and stuns the struck enemy, then sends lightning from enemy to enemy over the following
 * frames. Apply strikes the first blow, creates the two scene objects and records the enemies to
 * leap to. Process picks the current record from the elapsed time and strikes when the index
 * changes, and EndChain destroys the objects. Process and EndChain check the lifetime watches
 * before they use the raw object pointers.
 */
#include "effects/Electro.h"

#include <cmath>

#include "combat/DisabledTargetMarker.h"
#include "combat/IDamagable.h"
#include "core/FloatExtension.h"
#include "core/InPoolMarker.h"
#include "effects/ChainLine.h"
#include "effects/FXConfig.h"
#include "effects/IAttacker.h"
#include "effects/IEffectTarget.h"
#include "platform/ecs/World.h"
#include "platform/scene/ParticleEffect.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/services/Random.h"

namespace zorvic::effects {

using platform::Vector3;

namespace {

constexpr float kHealthShare = 0.02f;
constexpr float kChainSeconds = 1e6f;  // the chain ends it itself

// Gives 0 for null or for a target without IEffectTarget, which leaves only the flat damage.
float HealthOf(combat::IBuffable* buffable) {
    const auto* target = dynamic_cast<const IEffectTarget*>(buffable);
    return target ? target->CurrentHealth() : 0;
}

platform::Quaternion FacingDown() {
    return platform::Transform::FromEulerAngles(Vector3(-90, 0, 0));
}

}  // namespace

Electro::~Electro() {
    EndChain();
}

void Electro::Apply(combat::IBuffable& target) {
    if (!attacker_) return;
    // The number is drawn before the chain is checked, so a hit uses up a draw even while a chain
    // runs.
    if (Rng().Range(0.0f, 100.0f) > kProcChance || ChainRunning()) return;
    platform::Scene& scene = attacker_->AttackerScene();
    const FXConfig& fx = attacker_->Fx();
    const Vector3 from = attacker_->AttackerPosition();

    platform::ParticleEffect* bolt =
        platform::ParticleEffect::Play(scene, fx.lightning.empty() ? "Lightning" : fx.lightning, from,
                                       platform::Quaternion{1, 0, 0, 0}, kChainSeconds);
    lightning = &bolt->GetSceneObject();
    lightningAlive_ = lightning->WatchLifetime();
    platform::SceneObject& line = scene.CreateObject(fx.chainLighting);
    chain = &line.AddBehaviour<ChainLine>();
    chainAlive_ = line.WatchLifetime();
    elapsedTime = 0;
    maxTime = 0;
    targets.clear();

    platform::World& world = attacker_->AttackerWorld();
    for (const platform::Entity enemy : attacker_->ChainTargets(amount, kHop, attacker_->CurrentTarget())) {
        const auto* record = world.TryGet<combat::AttackTargetComponent>(enemy);
        if (!record) continue;
        // Each record adds one leap and a skipped enemy adds none: three records give 0.72 s.
        maxTime += timeChain;
        targets.push_back({enemy, *record});
    }

    // Read before the blow lowers it. With damage 40 and health 500 the hit is (40 + 10) x 2 =
    // 100.
    const float health = HealthOf(&target);
    target.Damagable().ApplyDamage((damage + kHealthShare * health) * 2, combat::DamageType::Shock);
    platform::ParticleEffect::Play(scene, fx.thunderStrike, target.Transform().Position(), FacingDown());
    BashEffect& stun = stuns_.Take();
    stun.Init(kStunSeconds, fx.lightning, immunes_);
    Offer(target, stun);
    // Matches no index, so the first record reached counts as new and is struck.
    oldIdxTarget = -1;
}

// Looks the enemy up afresh, because it may have been pooled or disabled since Apply recorded it;
// the recorded copy would not show that.
combat::AttackTargetComponent* Electro::Live(const TargetRecord& record) const {
    if (!attacker_) return nullptr;
    platform::World& world = attacker_->AttackerWorld();
    if (world.Has<core::InPoolMarker>(record.entity) || world.Has<combat::DisabledTargetMarker>(record.entity))
        return nullptr;
    return world.TryGet<combat::AttackTargetComponent>(record.entity);
}

Vector3 Electro::CentreOf(const TargetRecord& record) const {
    // A target that went away meanwhile leaves its place as it was.
    const combat::AttackTargetComponent* live = Live(record);
    // Prefers the body's centre, then the live transform, and last the position recorded when the
    // chain began.
    if (live && live->buffable) return BodyCentre(*live->buffable);
    if (live && live->transform) return live->transform->Position() + Vector3(0, 0.6f, 0);
    return record.target.position + Vector3(0, 0.6f, 0);
}

void Electro::Process(float deltaTime) {
    if (!ChainRunning() && !chainAlive_.Alive()) return;
    elapsedTime += deltaTime;
    // Without records maxTime is 0, so the first call ends the chain here and targets is not
    // indexed below.
    if (elapsedTime >= maxTime || !attacker_) {
        elapsedTime = maxTime;
        EndChain();
        return;
    }
    frame += 0.25f;
    // At 0.5 s the index is 2, and the line runs from targets[1] to targets[2]; index 0 starts at
    // the attacker.
    const int i = static_cast<int>(std::floor(elapsedTime / timeChain));
    const Vector3 start = i == 0 ? attacker_->AttackerPosition() + Vector3(0, 0.5f, 0)
                                 : CentreOf(targets[static_cast<std::size_t>(i - 1)]);
    // maxTime allows one timeChain for each record, so this guards against rounding in the
    // division.
    if (i >= static_cast<int>(targets.size())) return;
    const TargetRecord& record = targets[static_cast<std::size_t>(i)];
    const Vector3 end = CentreOf(record);
    if (i != oldIdxTarget) {
        if (combat::AttackTargetComponent* live = Live(record); live && live->target)
            live->target->ApplyDamage(damage + kHealthShare * HealthOf(live->buffable), combat::DamageType::Shock);
        // Advances even when the enemy is gone, so each index gets a single attempt at a strike.
        oldIdxTarget = i;
    }
    if (lightningAlive_) lightning->transform.SetPosition(end);
    if (chainAlive_) {
        chain->positions.assign({start, end});
        chain->textureScale = {1, 1.0f / 6};
        // The frame grows by 0.25 a call, so a row holds for four calls; frame 7 shows row 1, an
        // offset of 1/6.
        chain->textureOffset = {frame * -0.15f, static_cast<float>(static_cast<int>(std::floor(frame)) % 6) / 6};
    }
}

void Electro::EndChain() {
    // Can be called repeatedly: the watches are cleared below, and an object already gone is not
    // touched.
    if (lightningAlive_) lightning->Destroy();
    if (chainAlive_) chain->GetSceneObject().Destroy();
    lightningAlive_ = {};
    chainAlive_ = {};
    lightning = nullptr;
    chain = nullptr;
}

std::string Electro::ToString() const {
    return "Deals " + core::FloatExtension::Format(damage) + " shock damage leaps between " +
           std::to_string(amount) + " units";
}

}  // namespace zorvic::effects
