// A numeric property of the hero, an enemy or a mine: a base value and the
// modifiers applied to it. The final value is cached and computed again when a
// modifier is added, removed or changes, and on the first read after Refresh.
#pragma once

#include <string>
#include <vector>

#include "platform/base/Event.h"
#include "stats/StatModifier.h"
#include "stats/StatType.h"

namespace zorvic::stats {

class Stat {
public:
    Stat(std::string name, StatType statType, float baseValue = 0, std::string suffix = "");
    virtual ~Stat();
    Stat(const Stat&) = delete;
    Stat& operator=(const Stat&) = delete;

    float Value() {
        if (isDirty_) {
            isDirty_ = false;
            CalculateFinalValue();
        }
        return value_;
    }
    float GetPercentValue() { return Value() * 0.01f; }

    // The same modifier added twice counts twice. Both leave the stat dirty, so
    // the next read computes once more.
    void AddModifier(StatModifier& mod);
    void RemoveModifier(StatModifier& mod);
    // Removes every modifier of the source without computing; returns whether any was.
    bool RemoveAllModifiersFromSource(const void* source);
    void Refresh() { isDirty_ = true; }

    // Format(Value) followed by the suffix.
    virtual std::string ToString();

    bool IsDirty() const { return isDirty_; }
    const std::vector<StatModifier*>& StatModifiers() const { return statModifiers_; }

    std::string name;
    StatType statType;
    float baseValue;
    std::string suffix;
    // Raised with the new value after every computation, also when it is unchanged.
    platform::Event<float> OnValueUpdate;

private:
    friend class StatModifier;
    struct Link {
        StatModifier* mod;
        platform::Subscription onUpdate;
    };

    void CalculateFinalValue();
    void Unsubscribe(StatModifier& mod);
    // The modifier is going away: drop it from the list and from the subscriptions.
    void Forget(StatModifier& mod);

    float value_ = 0;
    bool isDirty_ = true;
    std::vector<StatModifier*> statModifiers_;  // sorted by type
    std::vector<Link> subscriptions_;
};

}  // namespace zorvic::stats
