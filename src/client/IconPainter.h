// IconPainter: draws the game's icons in code: one distinct icon for each of the
// 23 resource types (named as the sprite tags name them, "Gold" ... "Key6"),
// plus the few interface symbols the HUD needs.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "client/IconCanvas.h"
#include "economy/ResourceType.h"

namespace zorvic::client {

class IconPainter {
public:
    static constexpr int kResourceCount = static_cast<int>(economy::kResourceTypeCount);
    // In the order of the resource type values.
    static const std::array<std::string_view, kResourceCount>& ResourceNames() {
        return economy::kResourceTypeNames;
    }
    // Interface symbols after the resources.
    // "Star", "Tick" and "Medal" are white: the picture's colour tints them.
    static constexpr std::array<std::string_view, 11> kSymbols = {
        "Heart",      "Clock",        "Level", "Unknown", "MarkerArrow", "MarkerBuild",
        "MarkerMine", "MarkerCommon", "Star",  "Tick",    "Medal"};

    // Every icon name, resources first.
    static std::array<std::string_view, kResourceCount + kSymbols.size()> AllNames();

    // Paints the named icon; nothing for a name it does not know.
    static std::optional<IconCanvas> Paint(std::string_view name, int size);
};

}  // namespace zorvic::client
