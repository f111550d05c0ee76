/*
 * Puts a negative percentage modifier on one stat of the target and takes it off again when the
 * effect is removed.
 */
#include "effects/StatEffect.h"

#include "stats/Stat.h"

namespace zorvic::effects {

StatEffect::StatEffect(stats::StatType statType)
    : statModifier(std::string(stats::StatTypeName(statType)), statType, 0, stats::StatModType::PercentMult) {}

void StatEffect::Init(float value, float seconds) {
    duration = seconds;
    statModifier.value = -value;
}

void StatEffect::Apply(combat::IBuffable& target) {
    const auto stat = target.Stats().find(statModifier.statType);
    // Returns before Join, so a target without the stat is left untouched and applied_ is not set.
    if (stat == target.Stats().end() || !stat->second) return;
    Join(target);
    applied_ = stat->second;
    applied_->AddModifier(statModifier);
}

void StatEffect::Remove(combat::IBuffable& target) {
    if (applied_) applied_->RemoveModifier(statModifier);
    applied_ = nullptr;
    Leave(target);
}

}  // namespace zorvic::effects
