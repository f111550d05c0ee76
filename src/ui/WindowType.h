// The game's screens, one window per value. Values are fixed: scene data and
// requests name them by number or by name.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace zorvic::ui {

// Values run from 0 to 31 without gaps because they index kWindowTypeNames and WindowSystem's
// table. A new type takes the next value at the end, and its name and kWindowTypeCount must be
// added in the same change.
enum class WindowType : int {
    Respawn = 0,
    Inventory = 1,
    Dismantle = 2,
    ItemPage = 3,
    Merge = 4,
    Build = 5,
    Base = 6,
    Smith = 7,
    Mine = 8,
    ItemCraft = 9,
    NewItem = 10,
    Dungeon = 11,
    Jewelry = 12,
    ItemBuyPage = 13,
    Stats = 14,
    EndDungeon = 15,
    ScoreBoard = 16,
    Traider = 17,
    Deck = 18,
    SkillPage = 19,
    PetShop = 20,
    PetPage = 21,
    Tools = 22,
    ToolPage = 23,
    RingPage = 24,
    RingBuyPage = 25,
    ToolBuyPage = 26,
    Medals = 27,
    NewMedal = 28,
    ChestPage = 29,
    Chests = 30,
    GachaCanvas = 31,
};

// One more than the highest value. WindowSystem sizes its table and order list by it, so a type at
// or above it would never find its window.
inline constexpr std::size_t kWindowTypeCount = 32;

// Position is the value: entry 10 is "NewItem", as WindowType::NewItem is 10. The compiler rejects
// too many names, but not swapped ones or too few, which would leave empty names at the end.
inline constexpr std::array<std::string_view, kWindowTypeCount> kWindowTypeNames = {
    "Respawn",  "Inventory",  "Dismantle",  "ItemPage",    "Merge",       "Build",       "Base",
    "Smith",    "Mine",       "ItemCraft",  "NewItem",     "Dungeon",     "Jewelry",     "ItemBuyPage",
    "Stats",    "EndDungeon", "ScoreBoard", "Traider",     "Deck",        "SkillPage",   "PetShop",
    "PetPage",  "Tools",      "ToolPage",   "RingPage",    "RingBuyPage", "ToolBuyPage", "Medals",
    "NewMedal", "ChestPage",  "Chests",     "GachaCanvas",
};

inline constexpr std::string_view WindowTypeName(WindowType type) {
    const auto index = static_cast<std::size_t>(type);
    // A value out of range, such as 32 or -1, gives "?", so log messages can name any type.
    return index < kWindowTypeCount ? kWindowTypeNames[index] : std::string_view("?");
}

// For reading the type from scene data (by name or number).
inline std::vector<std::pair<std::string, WindowType>> WindowTypeFieldNames() {
    std::vector<std::pair<std::string, WindowType>> names;
    for (std::size_t i = 0; i < kWindowTypeCount; ++i)
        names.emplace_back(std::string(kWindowTypeNames[i]), static_cast<WindowType>(i));
    return names;
}

}  // namespace zorvic::ui
