// One contribution to a stat, from an item, ring, medal, training, building or
// timed effect. Modifiers are shared: the source that creates one keeps it, may
// add it to stats, change its value (every stat holding it recomputes) and
// remove it again. A stat holds the modifier by reference; a modifier destroyed
// while still held is dropped from its stats.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/base/Event.h"
#include "stats/StatModType.h"
#include "stats/StatType.h"

namespace zorvic::stats {

class Stat;

class StatModifier {
public:
    using ValueFunction = std::function<float(int level)>;

    StatModifier(std::string name, StatType statType, float value, StatModType type);
    StatModifier(std::string name, StatType statType, float value, StatModType type, std::string suffix,
                 const void* source);
    StatModifier(std::string name, StatType statType, float value, StatModType type, int order,
                 std::string suffix, const void* source);
    // The value stays 0 until UpdateValue(level) is called.
    StatModifier(std::string name, StatType statType, ValueFunction getValue, StatModType type, int order,
                 std::string suffix, const void* source);
    // Copies name, value, baseValue, type, order, suffix, source and statType;
    // neither the value function nor the handlers nor the stats holding other.
    StatModifier(const StatModifier& other);
    StatModifier(const StatModifier& other, ValueFunction getValue);
    StatModifier& operator=(const StatModifier&) = delete;
    virtual ~StatModifier();

    // "+5", "-3", "+10%": a plus sign only for positive values.
    virtual std::string ToString() const;
    virtual void SetValue(float newValue);
    // value = getValue(level), then onUpdateValue. Without a value function
    // nothing changes.
    virtual void UpdateValue(int level);

    // getValue(level + 1); the current value without a value function.
    float GetNextLevelValue(int level) const;

    platform::Event<> onUpdateValue;
    std::string name;
    float value = 0;
    float baseValue = 0;  // unscaled value kept by item code for rescaling
    StatModType type;
    int order;
    std::string suffix;
    const void* source = nullptr;
    StatType statType;
    ValueFunction getValue;

private:
    friend class Stat;
    std::vector<Stat*> linkedStats_;  // one entry per subscription of a stat
};

}  // namespace zorvic::stats
