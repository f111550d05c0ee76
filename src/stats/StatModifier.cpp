/*
 * Holds a single contribution and announces its changes to the stats that use it. The constructors
 * funnel into the one that takes every field. SetValue and UpdateValue store the number and then
 * raise onUpdateValue, on which each subscribed stat recomputes. linkedStats_ is filled by Stat
 * and serves the destructor.
 */
#include "stats/StatModifier.h"

#include <utility>

#include "core/FloatExtension.h"
#include "stats/Stat.h"

namespace zorvic::stats {

// Without an explicit order the type's number is used, for example 1 for PercentAdd.
StatModifier::StatModifier(std::string name, StatType statType, float value, StatModType type)
    : StatModifier(std::move(name), statType, value, type, static_cast<int>(type), "", nullptr) {}

StatModifier::StatModifier(std::string name, StatType statType, float value, StatModType type,
                           std::string suffix, const void* source)
    : StatModifier(std::move(name), statType, value, type, static_cast<int>(type), std::move(suffix),
                   source) {}

StatModifier::StatModifier(std::string name, StatType statType, float value, StatModType type, int order,
                           std::string suffix, const void* source)
    : name(std::move(name)),
      value(value),
      type(type),
      order(order),
      suffix(std::move(suffix)),
      source(source),
      statType(statType) {}

StatModifier::StatModifier(std::string name, StatType statType, ValueFunction getValue, StatModType type,
                           int order, std::string suffix, const void* source)
    : StatModifier(std::move(name), statType, 0.0f, type, order, std::move(suffix), source) {
    // The parameter hides the member of the same name, hence this->.
    this->getValue = std::move(getValue);
}

// The copy belongs to no stat until it is added to one itself.
StatModifier::StatModifier(const StatModifier& other)
    : name(other.name),
      value(other.value),
      baseValue(other.baseValue),
      type(other.type),
      order(other.order),
      suffix(other.suffix),
      source(other.source),
      statType(other.statType) {}

// The copied value stays until UpdateValue(level) runs the new function.
StatModifier::StatModifier(const StatModifier& other, ValueFunction getValue) : StatModifier(other) {
    this->getValue = std::move(getValue);
}

StatModifier::~StatModifier() {
    // Copy: each stat forgets every link to this modifier at once.
    const std::vector<Stat*> linked = linkedStats_;
    // A stat listed twice is asked twice; the second call finds nothing left to drop. This runs in
    // the destructor body, while onUpdateValue still exists.
    for (Stat* stat : linked) stat->Forget(*this);
}

std::string StatModifier::ToString() const {
    const std::string text = core::FloatExtension::Format(value) + suffix;
    return value > 0 ? "+" + text : text;
}

void StatModifier::SetValue(float newValue) {
    // Must precede the event, because the handlers read value while they recompute.
    value = newValue;
    onUpdateValue.Invoke();
}

void StatModifier::UpdateValue(int level) {
    if (!getValue) return;
    value = getValue(level);
    onUpdateValue.Invoke();
}

// Only a preview: neither value nor the stats change.
float StatModifier::GetNextLevelValue(int level) const {
    return getValue ? getValue(level + 1) : value;
}

}  // namespace zorvic::stats
