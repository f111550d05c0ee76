/*
 * Computes a stat's final value from its base and its modifiers, and tells listeners about it.
 * Adding a modifier puts it in the sorted list, subscribes to its changes and records this stat in
 * the modifier's linkedStats_. These links run both ways, so whichever of the two is destroyed
 * first removes itself from the other. The modifiers themselves are not owned here.
 */
#include "stats/Stat.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/FloatExtension.h"

namespace zorvic::stats {

namespace {

// Removes a single entry, since a modifier added twice to a stat lists that stat twice.
void EraseOne(std::vector<Stat*>& stats, Stat* stat) {
    const auto it = std::find(stats.begin(), stats.end(), stat);
    if (it != stats.end()) stats.erase(it);
}

// Half to even at 4 decimals, through double as the game always did.
float RoundTo4Decimals(float v) {
    return static_cast<float>(std::nearbyint(static_cast<double>(v) * 10000.0) / 10000.0);
}

}  // namespace

Stat::Stat(std::string name, StatType statType, float baseValue, std::string suffix)
    : name(std::move(name)), statType(statType), baseValue(baseValue), suffix(std::move(suffix)) {}

Stat::~Stat() {
    // There is one link per AddModifier call, so this takes out as many entries as were put in,
    // and no modifier keeps a pointer to the dead stat.
    for (const auto& link : subscriptions_) EraseOne(link.mod->linkedStats_, this);
}

void Stat::AddModifier(StatModifier& mod) {
    isDirty_ = true;
    statModifiers_.push_back(&mod);
    // Stable: modifiers of one kind stay in the order they were added.
    std::stable_sort(statModifiers_.begin(), statModifiers_.end(),
                     [](const StatModifier* a, const StatModifier* b) { return a->type < b->type; });
    CalculateFinalValue();
    // The handler captures this, which relies on the stat never being copied to another address.
    subscriptions_.push_back({&mod, mod.onUpdateValue.Subscribe([this] { CalculateFinalValue(); })});
    mod.linkedStats_.push_back(this);
}

void Stat::RemoveModifier(StatModifier& mod) {
    isDirty_ = true;
    // Only the first occurrence goes; a modifier added twice still counts once afterwards. For a
    // modifier that was not in the list, the value is still computed and announced.
    const auto it = std::find(statModifiers_.begin(), statModifiers_.end(), &mod);
    if (it != statModifiers_.end()) statModifiers_.erase(it);
    CalculateFinalValue();
    Unsubscribe(mod);
}

bool Stat::RemoveAllModifiersFromSource(const void* source) {
    bool didRemove = false;
    // Walking backwards keeps the indexes still to be visited valid after an erase. A null source
    // matches the modifiers built without one.
    for (auto i = statModifiers_.size(); i-- > 0;) {
        if (statModifiers_[i]->source == source) {
            statModifiers_.erase(statModifiers_.begin() + static_cast<std::ptrdiff_t>(i));
            didRemove = true;
        }
    }
    if (didRemove) isDirty_ = true;
    return didRemove;
}

std::string Stat::ToString() {
    return core::FloatExtension::Format(Value()) + suffix;
}

// Relies on the list being sorted by type. With base 100, Flat 10, PercentAdd 10 and 20, and
// PercentMult 50: 110, then times 1.3 is 143, then times 1.5 is 214.5.
void Stat::CalculateFinalValue() {
    float v = baseValue;
    float sumPercentAdd = 0;
    const std::size_t count = statModifiers_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const StatModifier& mod = *statModifiers_[i];
        switch (mod.type) {
            case StatModType::Flat:
                v += mod.value;
                break;
            case StatModType::PercentAdd:
                sumPercentAdd += mod.value;
                // While another PercentAdd follows, only the sum grows; the last one of the run
                // applies it, so 10 and 20 give 1.3 rather than 1.1 times 1.2.
                if (i + 1 < count && statModifiers_[i + 1]->type == StatModType::PercentAdd) break;
                v *= 1 + sumPercentAdd * 0.01f;
                sumPercentAdd = 0;
                break;
            case StatModType::PercentMult:
                v *= 1 + mod.value * 0.01f;
                break;
        }
    }
    value_ = RoundTo4Decimals(v);
    OnValueUpdate.Invoke(value_);
}

void Stat::Unsubscribe(StatModifier& mod) {
    // The latest subscription goes first, as removing a handler always did.
    for (auto i = subscriptions_.size(); i-- > 0;) {
        if (subscriptions_[i].mod == &mod) {
            subscriptions_.erase(subscriptions_.begin() + static_cast<std::ptrdiff_t>(i));
            EraseOne(mod.linkedStats_, this);
            return;
        }
    }
}

// Called from the modifier's destructor. It drops every occurrence at once and computes nothing,
// so listeners hear of the change only with the next computation.
void Stat::Forget(StatModifier& mod) {
    std::erase(statModifiers_, &mod);
    std::erase_if(subscriptions_, [&mod](const Link& link) { return link.mod == &mod; });
    isDirty_ = true;
}

}  // namespace zorvic::stats
