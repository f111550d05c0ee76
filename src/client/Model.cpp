/*
 * Converts between Model values and their text names through one table, indexed by the enum's
 * value.
 */
#include "client/Model.h"

#include <array>

namespace zorvic::client {

namespace {

// The names must stand in the enum's order: Sword has the value 12 and is entry 12 here. A surplus
// name fails to compile, but a forgotten one compiles: the names after the gap shift by one and
// the last entry is left empty.
constexpr std::array<std::string_view, kModelCount> kNames = {
    "Tree",         "TreeDamaged", "TreeStump", "StoneSmall", "StoneMedium", "StoneLarge",  "StoneDamaged",
    "StoneRubble",  "HeroTorso",   "HeroHead",  "HeroArm",    "HeroLeg",     "Sword",       "RespawnPoint",
    "TargetMarker", "BlobShadow",  "ItemDrop",  "LootBeam",   "GearSword",   "GearHatchet", "GearPickAxe",
    "GearShield",   "GearHelmet",  "GearArmor", "GearGlove",  "GearBoot",    "WeaponAura", "BuildSite", "TrainingBase", "WoodMine", "StoneMine", "BronzeMine", "SilverMine", "GoldMine", "Campfire", "CampfireAsh", "Flames", "Bridge", "BridgeBroken", "BridgeGate", "MergeHouse", "ChestHouse", "House",
    "WolfBody", "WolfHead", "WolfLeg", "WolfTail", "CrossbowmanTorso", "CrossbowmanHead", "CrossbowmanArm",
    "CrossbowmanLeg", "Crossbow", "BomberTorso", "BomberHead", "BomberArm", "BomberLeg", "Bomb", "ShamanTorso",
    "ShamanHead", "ShamanArm", "ShamanLeg", "Staff", "GolemTorso", "GolemHead", "GolemArm", "GolemLeg", "Bolt",
    "Shell", "ShellMark", "Missile", "Barricade", "Water", "LineBand",
    "StunStars", "ChainArc", "Particle"};

}  // namespace

std::string_view ModelName(Model model) {
    // Count and values outside the enum give an empty view; a negative one turns into a huge index
    // and fails the same bounds test.
    const auto index = static_cast<std::size_t>(model);
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

std::optional<Model> ModelFromName(std::string_view name) {
    // The match is exact, upper and lower case included.
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<Model>(i);
    }
    return std::nullopt;
}

}  // namespace zorvic::client
