/*
 * Holds the per-tier stat lists and colours, and turns them into medals bound to the hero's stats.
 * The constructor supplies defaults, ReadFields may override them, and Init then reads the lists,
 * so fields must be read before Init. Later changes to the stat lists do not alter medals already
 * built.
 */
#include "progression/MedalsData.h"

#include "platform/scene/FieldReader.h"
#include "stats/PlayerStats.h"

namespace zorvic::progression {

using balance::MedalType;
using stats::StatType;

namespace {

// An absent field keeps the default list, while a present one replaces it whole: an empty array
// leaves the tier with no medals. Names are kept in order, and duplicates are not filtered.
void ReadStatList(platform::FieldReader& reader, std::string_view field, std::vector<StatType>& out) {
    std::vector<std::string> names;
    if (!reader.ReadOptional(field, names)) return;
    out.clear();
    for (const std::string& name : names) {
        const auto type = stats::ParseStatType(name);
        // Fail has to leave the function, since the next line dereferences type.
        if (!type) reader.Fail(field, "\"" + name + "\" is not a stat");
        out.push_back(*type);
    }
}

}  // namespace

MedalsData::MedalsData()
    : statTypesBronze{StatType::Attack,      StatType::Regen,         StatType::CritMult,   StatType::Health,
                      StatType::HealthPerMine, StatType::WoodDamage, StatType::StoneDamage},
      statTypesSilver{StatType::MeleeResistance, StatType::RangeResistance, StatType::Attack,
                      StatType::ReturnDamage,    StatType::HealthPerKill,   StatType::Health,
                      StatType::Speed,           StatType::AttackSpeed},
      statTypesGold{StatType::Attack,        StatType::Health,   StatType::LifeSteal,
                    StatType::Splash,        StatType::LifeSteelChance, StatType::SplashChance,
                    StatType::WoodDrop,      StatType::StoneDrop, StatType::CounterAttack} {
    data[MedalType::Bronze].color = {0.80f, 0.50f, 0.25f, 1};
    data[MedalType::Silver].color = {0.75f, 0.78f, 0.84f, 1};
    data[MedalType::Gold].color = {1.0f, 0.80f, 0.20f, 1};
}

void MedalsData::ReadFields(platform::FieldReader& reader) {
    if (reader.Has("data")) {
        platform::FieldReader& tiers = reader.Object("data");
        for (const MedalType tier : kTiers) {
            const std::string name(MedalTypeName(tier));
            // Tiers are overridden one by one: data holding only "Gold" leaves the bronze and
            // silver colours at their defaults.
            if (!tiers.Has(name)) continue;
            tiers.Object(name).ReadOptional("color", data[tier].color);
        }
    }
    ReadStatList(reader, "statTypesBronze", statTypesBronze);
    ReadStatList(reader, "statTypesSilver", statTypesSilver);
    ReadStatList(reader, "statTypesGold", statTypesGold);
}

std::unique_ptr<Medal> MedalsData::InitMedal(MedalType medalType, StatType statType) {
    return std::make_unique<Medal>(statType, medalType);
}

// Builds all three lists before any modifier is added. Each medal sits behind a unique_ptr, so its
// modifier keeps its address as the vectors grow. Clearing a list destroys its medals without
// taking their modifiers off the hero, hence the single run.
void MedalsData::Init(stats::PlayerStats& hero) {
    for (const MedalType tier : kTiers) {
        MedalList& list = Medals(tier);
        list.clear();
        for (const StatType stat : StatTypes(tier)) list.push_back(InitMedal(tier, stat));
    }
    for (const MedalType tier : kTiers) {
        for (const auto& medal : Medals(tier)) {
            // When the hero lacks the stat, the medal still exists and can be levelled; it just
            // adds no modifier.
            if (stats::Stat* stat = hero.Find(medal->GetStatType())) stat->AddModifier(medal->statModifier);
        }
    }
}

MedalsData::MedalList& MedalsData::Medals(MedalType tier) {
    switch (tier) {
        case MedalType::Silver:
            return silverMedals;
        case MedalType::Gold:
            return goldMedals;
        case MedalType::Bronze:
            break;
    }
    // Bronze leaves the switch by break and returns here, so every path returns a list.
    return bronzeMedals;
}

const std::vector<StatType>& MedalsData::StatTypes(MedalType tier) const {
    switch (tier) {
        case MedalType::Silver:
            return statTypesSilver;
        case MedalType::Gold:
            return statTypesGold;
        case MedalType::Bronze:
            break;
    }
    return statTypesBronze;
}

platform::Color MedalsData::Color(MedalType tier) const {
    // Uses find because operator[] would insert and cannot be used in a const method; a tier
    // without an entry is white.
    const auto it = data.find(tier);
    return it != data.end() ? it->second.color : platform::Color{1, 1, 1, 1};
}

int MedalsData::TotalLevels(MedalType tier) {
    // Levels of 3, 0 and 5 give 8; a tier whose list is empty or not yet built gives 0.
    int total = 0;
    for (const auto& medal : Medals(tier)) total += medal->level.Value();
    return total;
}

}  // namespace zorvic::progression
