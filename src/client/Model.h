// Model: the meshes the client draws, each made in code by ModelLibrary.
// Scene data names them by text (ModelFromName), so a template says what it
// looks like without knowing anything about GL.
#pragma once

#include <optional>
#include <string_view>

namespace zorvic::client {

enum class Model {
    Tree,
    TreeDamaged,
    TreeStump,
    StoneSmall,
    StoneMedium,
    StoneLarge,
    StoneDamaged,
    StoneRubble,
    HeroTorso,
    HeroHead,
    HeroArm,
    HeroLeg,
    Sword,
    RespawnPoint,
    TargetMarker,
    BlobShadow,
    // Items: a drop on the ground and its beam, and what the hero wears (white
    // where the rarity's tint colours them).
    ItemDrop,
    LootBeam,
    GearSword,
    GearHatchet,
    GearPickAxe,
    GearShield,
    GearHelmet,
    GearArmor,
    GearGlove,
    GearBoot,
    WeaponAura,
    // Buildings: sites, what is built on them, campfires, bridges and streams.
    BuildSite,
    TrainingBase,
    WoodMine,
    StoneMine,
    BronzeMine,
    SilverMine,
    GoldMine,
    Campfire,
    CampfireAsh,
    Flames,
    Bridge,
    BridgeBroken,
    BridgeGate,
    MergeHouse,
    ChestHouse,
    House,
    // Enemies in parts (EnemyRig poses them), what they shoot, the barricades
    // on the ways out of the start zone, water, and the band of a drawn line.
    WolfBody,
    WolfHead,
    WolfLeg,
    WolfTail,
    CrossbowmanTorso,
    CrossbowmanHead,
    CrossbowmanArm,
    CrossbowmanLeg,
    Crossbow,
    BomberTorso,
    BomberHead,
    BomberArm,
    BomberLeg,
    Bomb,
    ShamanTorso,
    ShamanHead,
    ShamanArm,
    ShamanLeg,
    Staff,
    GolemTorso,
    GolemHead,
    GolemArm,
    GolemLeg,
    Bolt,
    Shell,
    ShellMark,
    Missile,
    Barricade,
    Water,
    LineBand,
    // Effects on fighters: the stars over a stunned head, a stretch of lightning;
    // one white piece of a particle burst (its tint colours it).
    StunStars,
    ChainArc,
    Particle,
    Count
};

inline constexpr int kModelCount = static_cast<int>(Model::Count);

std::string_view ModelName(Model model);
std::optional<Model> ModelFromName(std::string_view name);

}  // namespace zorvic::client
