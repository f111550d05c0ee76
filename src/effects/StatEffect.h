// StatEffect: a timed percent change of one of the target's stats (SlowEffect
// on Speed, AttackDecreaseEffect on Attack): a PercentMult modifier of
// -value % on that stat while it lasts. A target without that stat (an enemy,
// which has no stat table) does not take it.
#pragma once

#include "effects/ATimedEffect.h"
#include "stats/StatModifier.h"

namespace zorvic::effects {

class StatEffect : public ATimedEffect {
public:
    // value in percent (30: the stat drops by 30 %).
    void Init(float value, float seconds);
    void Apply(combat::IBuffable& target) override;
    void Process(float deltaTime) override {
        if (CountDown(deltaTime) && buffable) Remove(*buffable);
    }
    void Remove(combat::IBuffable& target) override;

    stats::StatModifier statModifier;

protected:
    explicit StatEffect(stats::StatType statType);

private:
    stats::Stat* applied_ = nullptr;
};

class SlowEffect final : public StatEffect {
public:
    SlowEffect() : StatEffect(stats::StatType::Speed) {}
};

class AttackDecreaseEffect final : public StatEffect {
public:
    AttackDecreaseEffect() : StatEffect(stats::StatType::Attack) {}
};

}  // namespace zorvic::effects
