// What a map marker points at; each type has its own icon (MarkersData).
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/EnumNames.h"

namespace zorvic::ui {

// Numbered from 0 without gaps, so that each value lines up with its place in the name table:
// Smith is 2 and has the third name.
enum class MarkerType : int {
    Common = 0,
    Build = 1,
    Smith = 2,
    Mine = 3,
    Ring = 4,
    Dungeon = 5,
};

// Set by hand; a new type needs this count and the name table changed too.
inline constexpr std::size_t kMarkerTypeCount = 6;

inline constexpr std::array<std::string_view, kMarkerTypeCount> kMarkerTypeNames = {
    "Common", "Build", "Smith", "Mine", "Ring", "Dungeon"};

inline std::string_view MarkerTypeName(MarkerType type) {
    return core::EnumName(kMarkerTypeNames, type);
}

inline const std::vector<std::pair<std::string, MarkerType>>& MarkerTypeFieldNames() {
    static const auto names = core::EnumFieldNames<MarkerType>(kMarkerTypeNames);
    return names;
}

}  // namespace zorvic::ui
