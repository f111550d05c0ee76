// MedalsData: the medal table. Three tiers, each with its list of stats
// (authored; the defaults below) and its colour; Init builds one Medal per
// (tier, stat) in list order, Bronze first, and puts every medal's modifier on
// the hero's stat of its kind. A stat in several tiers has a medal in each,
// whose modifiers stack.
//
// Authored: "data": {"Bronze": {"color": [r, g, b]}, ...}, "statTypesBronze",
// "statTypesSilver", "statTypesGold" (stat identifiers).
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "balance/MedalType.h"
#include "platform/base/Math.h"
#include "progression/Medal.h"
#include "stats/StatType.h"

namespace zorvic::platform {
class FieldReader;
}
namespace zorvic::stats {
class PlayerStats;
}

namespace zorvic::progression {

struct MedalData {
    platform::Color color{1, 1, 1, 1};
};

class MedalsData {
public:
    using MedalList = std::vector<std::unique_ptr<Medal>>;
    static constexpr std::array<balance::MedalType, 3> kTiers = {
        balance::MedalType::Bronze, balance::MedalType::Silver, balance::MedalType::Gold};

    MedalsData();
    MedalsData(const MedalsData&) = delete;
    MedalsData& operator=(const MedalsData&) = delete;

    void ReadFields(platform::FieldReader& reader);

    // Builds the three lists from the saved levels and adds every modifier to
    // the hero's stats (Bronze list first). Run once.
    void Init(stats::PlayerStats& hero);
    static std::unique_ptr<Medal> InitMedal(balance::MedalType medalType, stats::StatType statType);

    MedalList& Medals(balance::MedalType tier);
    const std::vector<stats::StatType>& StatTypes(balance::MedalType tier) const;
    platform::Color Color(balance::MedalType tier) const;
    // The levels of every medal of the tier added up.
    int TotalLevels(balance::MedalType tier);

    std::map<balance::MedalType, MedalData> data;
    std::vector<stats::StatType> statTypesBronze;
    std::vector<stats::StatType> statTypesSilver;
    std::vector<stats::StatType> statTypesGold;
    MedalList bronzeMedals;
    MedalList silverMedals;
    MedalList goldMedals;
};

}  // namespace zorvic::progression
