// Electro: the chain lightning of an electric weapon. A hit procs it one time
// in four, while no chain of this weapon is running: the struck enemy takes
// (damage + 2 % of its health) x 2 as Shock damage and is stunned for 1 s, and
// the lightning leaps on to up to `amount` more live enemies, each within 6 of
// the one before (the search is the attacker's), striking the k-th of them
// (from 0) k x 0.24 s later for damage + 2 % of its health. The lightning and
// its line are shown while the chain runs.
#pragma once

#include <vector>

#include "combat/AttackTargetComponent.h"
#include "effects/ACarrier.h"
#include "effects/BashEffect.h"
#include "effects/BashImmune.h"
#include "effects/EffectPool.h"
#include "platform/base/Lifetime.h"
#include "platform/ecs/Entity.h"

namespace zorvic::platform {
class SceneObject;
}

namespace zorvic::effects {

class ChainLine;

class Electro final : public ACarrier {
public:
    static constexpr float kProcChance = 25;  // percent
    static constexpr float kHop = 6;
    static constexpr float kStunSeconds = 1;
    static constexpr float timeChain = 0.24f;
    static constexpr int countThunder = 1;
    static constexpr int countLines = 2;
    static constexpr float maxR = 0.18f;

    ~Electro() override;

    void Apply(combat::IBuffable& target) override;
    void Process(float deltaTime) override;
    // "Deals 40 shock damage leaps between 3 units"
    std::string ToString() const override;

    // A chain is running (its lightning object exists).
    bool ChainRunning() const { return lightningAlive_.Alive(); }

    struct TargetRecord {
        platform::Entity entity;
        combat::AttackTargetComponent target;
    };

    float damage = 0;
    int amount = 2;
    float elapsedTime = 0;
    float maxTime = 0;
    std::vector<TargetRecord> targets;
    int oldIdxTarget = -1;
    float frame = 0;

    platform::SceneObject* lightning = nullptr;
    ChainLine* chain = nullptr;

protected:
    void OnAttackerChanged() override {
        if (!attacker_) EndChain();
    }

private:
    void EndChain();
    // The record's enemy, while it is still a live enemy.
    combat::AttackTargetComponent* Live(const TargetRecord& record) const;
    platform::Vector3 CentreOf(const TargetRecord& record) const;

    platform::LifetimeWatch lightningAlive_;
    platform::LifetimeWatch chainAlive_;
    EffectPool<BashImmune> immunes_;
    EffectPool<BashEffect> stuns_;
};

}  // namespace zorvic::effects
