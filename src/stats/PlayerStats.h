// The hero's stats, one per kind, with the base values a new hero starts from.
// Everything that strengthens the hero adds modifiers to these stats; readers
// take Value() at the moment of use so modifiers act at once.
#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "stats/Stat.h"
#include "stats/StatType.h"
#include "stats/StatsData.h"

namespace zorvic::stats {

class PlayerStats {
public:
    struct Row {
        StatType type;
        float base;
        std::string_view suffix;
    };
    // In the order the stats are built. Bash and StrongHit close the table with
    // base 0 so that a bash carrier or a medal finds a stat to read or modify.
    static const std::array<Row, 30>& Table();

    explicit PlayerStats(StatsData statsData = {});

    // The hero's stat of a kind; throws std::out_of_range("statType") for a kind
    // the table has not (the mine stats and MineAddIncome).
    Stat& operator[](StatType type);
    Stat* Find(StatType type);
    bool Has(StatType type) const;

    // The stats in the table's order.
    const std::vector<std::unique_ptr<Stat>>& Stats() const { return stats_; }

    StatsData statsData;

private:
    std::vector<std::unique_ptr<Stat>> stats_;
    std::array<Stat*, kStatTypeCount> byType_{};
};

}  // namespace zorvic::stats
