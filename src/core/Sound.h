// Sound: the game's sound effects. Game code raises them through the
// SoundQueue; the window synthesises and plays them (headless runs only queue).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zorvic::core {

enum class Sound : std::uint8_t {
    Chop,        // a blow on a tree
    StoneBreak,  // a blow on a stone
    Hit,         // the hero strikes an enemy, or is struck
    Critical,    // a critical blow
    Pickup,      // loot picked up
    Coin,        // resources paid into the wallet
    LevelUp,
    Button,      // a control of the interface pressed
    WindowOpen,
};

inline constexpr std::size_t kSoundCount = 9;
inline constexpr std::array<std::string_view, kSoundCount> kSoundNames = {
    "Chop", "StoneBreak", "Hit", "Critical", "Pickup", "Coin", "LevelUp", "Button", "WindowOpen"};

}  // namespace zorvic::core
