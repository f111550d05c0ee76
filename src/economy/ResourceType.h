// The 23 kinds of the wallet. A kind's name is its save key and the sprite name
// of its icon in texts.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/EnumNames.h"

namespace zorvic::economy {

// The values run from 0 to 22 without gaps because each one is also the index of the kind's name
// in kResourceTypeNames: Rune is 10 and its name stands at index 10. A kind inserted in the middle
// shifts the later values, so the names and the count must change with it. The value order is also
// the order of maps keyed by kind, such as the wallet's resources.
enum class ResourceType : std::int32_t {
    Gold = 0,
    Wood = 1,
    Stone = 2,
    MoonEssence = 3,
    SunEssence = 4,
    WolfsTooth = 5,
    PieceOfSkeleton = 6,
    AstralStone = 7,
    DarkSoul = 8,
    UltimateSubstance = 9,
    Rune = 10,
    LuckyCoin = 11,
    Crystal = 12,
    BronzeIgnot = 13,
    SilverIgnot = 14,
    GoldIgnot = 15,
    SmithWheelTicket = 16,
    Key1 = 17,
    Key2 = 18,
    Key3 = 19,
    Key4 = 20,
    Key5 = 21,
    Key6 = 22,
};

// Must be one more than the last value (Key6 = 22). Too small a count would leave the last kinds
// out of AllResourceTypes, and so out of the wallet's start-up fill.
inline constexpr std::size_t kResourceTypeCount = 23;

// One name per kind, in value order. The spelling is data, not just a label: Resource binds the
// saved amount to it and authored prices are matched against it, so changing a letter, even in
// BronzeIgnot, would part a kind from its saved amount and make prices that use the old name fail.
// A name too many does not compile, but a name too few does and leaves an empty one at the end.
inline constexpr std::array<std::string_view, kResourceTypeCount> kResourceTypeNames = {"Gold",
                                                                                        "Wood",
                                                                                        "Stone",
                                                                                        "MoonEssence",
                                                                                        "SunEssence",
                                                                                        "WolfsTooth",
                                                                                        "PieceOfSkeleton",
                                                                                        "AstralStone",
                                                                                        "DarkSoul",
                                                                                        "UltimateSubstance",
                                                                                        "Rune",
                                                                                        "LuckyCoin",
                                                                                        "Crystal",
                                                                                        "BronzeIgnot",
                                                                                        "SilverIgnot",
                                                                                        "GoldIgnot",
                                                                                        "SmithWheelTicket",
                                                                                        "Key1",
                                                                                        "Key2",
                                                                                        "Key3",
                                                                                        "Key4",
                                                                                        "Key5",
                                                                                        "Key6"};

// Every kind in ascending order.
constexpr std::array<ResourceType, kResourceTypeCount> AllResourceTypes() {
    return core::AllEnumValues<ResourceType, kResourceTypeCount>();
}

// Only the count is passed on, so the answer is right only while the values have no gaps.
constexpr bool IsValid(ResourceType type) {
    return core::EnumInRange<kResourceTypeCount>(type);
}

// The name of a kind; a value outside the enumeration has an empty name.
constexpr std::string_view ResourceTypeName(ResourceType type) {
    // The result is a view; callers that keep the name, such as Resource, make a std::string of
    // it.
    return core::EnumName(kResourceTypeNames, type);
}

constexpr std::optional<ResourceType> ParseResourceType(std::string_view name) {
    return core::EnumFromName<ResourceType>(kResourceTypeNames, name);
}

// Every kind with its name, for reading a kind from scene data.
inline const std::vector<std::pair<std::string, ResourceType>>& ResourceTypeFieldNames() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const auto names = core::EnumFieldNames<ResourceType>(kResourceTypeNames);
    return names;
}

}  // namespace zorvic::economy
