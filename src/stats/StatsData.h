// The display data of every stat kind, authored in data/stats.json:
//   { "Attack": { "name": "Attack", "description": "...", "color": "#E8553A",
//                 "icon": "StatAttack" }, ... }
// keyed by the kind's identifier, one entry for every kind.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "stats/StatData.h"
#include "stats/StatType.h"

namespace zorvic::stats {

class StatsData {
public:
    // Parses the authored text; on any fault returns nothing and says what in error.
    static std::optional<StatsData> Parse(std::string_view text, std::string& error);
    static std::optional<StatsData> Load(const std::filesystem::path& file, std::string& error);

    // The entry of a kind; a kind without one reads as its identifier with white.
    const StatData& Get(StatType type) const;

    std::map<StatType, StatData> data;
};

// "#RRGGBB" or "#RRGGBBAA".
std::optional<platform::Color> ParseHexColor(std::string_view text);

}  // namespace zorvic::stats
