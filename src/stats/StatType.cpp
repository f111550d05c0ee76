/*
 * Turns an identifier into its stat kind by an exact, case-sensitive search of the identifier
 * table, where the index is the enum number.
 */
#include "stats/StatType.h"

namespace zorvic::stats {

std::optional<StatType> ParseStatType(std::string_view identifier) {
    for (std::size_t i = 0; i < kStatTypeCount; ++i) {
        if (kStatTypeIdentifiers[i] == identifier) return static_cast<StatType>(i);
    }
    return std::nullopt;
}

}  // namespace zorvic::stats
