/*
 * Keeps a medal's saved level and its stat modifier in step: the modifier's value is always looked
 * up from the balance table by tier, stat and level, never accumulated. AddLevel is the path that
 * raises the level, refreshes the value and then tells subscribers. Code that sets the level
 * directly has to call UpdateValue itself.
 */
#include "progression/Medal.h"

#include "balance/Medals.h"
#include "core/FloatExtension.h"
#include "stats/StatsData.h"

namespace zorvic::progression {

using stats::StatModType;
using stats::StatType;

namespace {

bool IsPercent(StatType type) {
    return type == StatType::WoodDamage || type == StatType::StoneDamage || type == StatType::StoneDrop ||
           type == StatType::WoodDrop;
}

}  // namespace

std::string_view MedalTypeName(balance::MedalType type) {
    return core::EnumName(balance::kMedalTypeNames, type);
}

Medal::Medal(StatType statType, balance::MedalType tier)
    : level(std::string(stats::StatTypeName(statType)) + std::string(MedalTypeName(tier)), 0),
      medalType(tier),
      statModifier(std::string(stats::StatTypeName(statType)), statType, 0.0f,
                   IsPercent(statType) ? StatModType::PercentMult : StatModType::Flat, 0,
                   IsPercent(statType) ? "%" : "", nullptr) {
    // The modifier is constructed with 0 and gets its real value here, once the level it depends
    // on is bound.
    UpdateValue();
}

void Medal::UpdateValue() {
    statModifier.SetValue(balance::Medals::GetValue(medalType, statModifier.statType, level.Value()));
}

bool Medal::AddLevel() {
    if (!CanUpgrade()) return false;
    level.SetValue(level.Value() + 1);
    UpdateValue();
    // Raised last, so subscribers already read the new level and value.
    onUpgrade();
    return true;
}

std::string Medal::GetDescription() {
    return Describe(statModifier.name);
}

std::string Medal::GetDescription(const stats::StatsData* statsData) {
    const std::string* shown = statsData ? &statsData->Get(statModifier.statType).name : nullptr;
    // A name of nothing but spaces counts as blank, as does an empty one.
    const bool blank = !shown || shown->find_first_not_of(' ') == std::string::npos;
    return Describe(blank ? statModifier.name : *shown);
}

std::string Medal::Describe(const std::string& statName) {
    using core::FloatExtension;
    const float next = balance::Medals::GetValue(medalType, statModifier.statType, level.Value() + 1);
    return "Increases  " + statName + " +" + FloatExtension::Format(statModifier.value) + Suffix() +
           " <color=#00DD00>(" + FloatExtension::Format(next) + Suffix() + ")";
}

}  // namespace zorvic::progression
