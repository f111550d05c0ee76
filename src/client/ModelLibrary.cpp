/*
 * Turns a Model value into triangles and into the way they are to be drawn. Simple shapes are put
 * together here: each shape function makes a local mesh, lets a MeshBuilder with a constant seed
 * write into it, and returns it. A part that has to be leaned, mirrored or scaled as a whole is
 * built in a mesh of its own and merged with MeshData::Append. Gear, effects, buildings and
 * enemies are passed on to their own builders. Nothing is cached, so a second Build does the work
 * again.
 */
#include "client/ModelLibrary.h"

#include <cmath>
#include <numbers>

#include <glm/gtc/matrix_transform.hpp>

#include "client/BuildingModels.h"
#include "client/EnemyModels.h"
#include "client/EffectModels.h"
#include "client/GearModels.h"
#include "client/MeshBuilder.h"
#include "client/Palette.h"

namespace zorvic::client {

namespace {

using glm::vec3;
using glm::vec4;

// The scale TargetMarker expects to be drawn at; it divides by this to cancel it. If the pointer's
// scale changes, this has to change with it.
constexpr float kMarkerScale = 0.15f;

void Trunk(MeshBuilder& b, float height, float bottom, float top) {
    b.Frustum({0, 0, 0}, bottom, top, height, 7, palette::kBark, palette::kBarkTop);
}

MeshData Tree() {
    MeshData mesh;
    MeshBuilder b(mesh, 11);
    b.FaceJitter(0.06f);
    Trunk(b, 1.6f, 0.24f, 0.16f);
    // The three cones overlap so that no trunk shows between them: they span 1.1 to 2.6, 1.9 to
    // 3.2 and 2.6 to 3.7. The trunk ends at 1.6, inside the lowest one.
    b.Frustum({0, 1.1f, 0}, 1.35f, 0.0f, 1.5f, 8, palette::kLeaves, palette::kLeavesDark);
    b.Frustum({0, 1.9f, 0}, 1.08f, 0.0f, 1.3f, 8, palette::kLeaves, palette::kLeavesDark);
    b.Frustum({0, 2.6f, 0}, 0.78f, 0.0f, 1.1f, 8, palette::kLeaves, palette::kLeavesDark);
    return mesh;
}

MeshData TreeDamaged() {
    MeshData mesh;
    MeshBuilder b(mesh, 12);
    b.FaceJitter(0.08f);
    Trunk(b, 1.6f, 0.24f, 0.16f);
    // A fresh cut in the trunk.
    b.Box({0.13f, 0.45f, 0.12f}, {0.18f, 0.22f, 0.18f}, palette::kFreshWood);
    // The crown has lost its top and leans.
    MeshData crown;
    // The crown gets its own mesh and builder because the lean is applied to a whole mesh; built
    // into the first one, it would tilt the trunk too.
    MeshBuilder c(crown, 13);
    c.FaceJitter(0.08f);
    c.Frustum({0, 1.1f, 0}, 1.25f, 0.0f, 1.4f, 7, palette::kLeavesDry, palette::kLeavesDark);
    // A top radius of 0.15 instead of 0 leaves a blunt end at 2.7, where the whole tree comes to a
    // point at 3.7.
    c.Frustum({0, 1.8f, 0}, 0.9f, 0.15f, 0.9f, 7, palette::kLeavesDry, palette::kLeavesDark);
    // The turn is about the foot of the trunk, so the crown also shifts sideways, more the higher
    // it is: by about 0.17 towards -X at height 1.1 and 0.42 at 2.7.
    const glm::mat4 lean = glm::rotate(glm::mat4(1.0f), glm::radians(9.0f), vec3(0, 0, 1));
    mesh.Append(crown, lean);
    return mesh;
}

MeshData TreeStump() {
    MeshData mesh;
    MeshBuilder b(mesh, 14);
    b.FaceJitter(0.05f);
    b.Frustum({0, 0, 0}, 0.3f, 0.25f, 0.4f, 7, palette::kBark, palette::kFreshWood);
    b.Box({0.45f, 0.04f, 0.2f}, {0.16f, 0.06f, 0.1f}, palette::kFreshWood);
    b.Box({-0.3f, 0.03f, -0.42f}, {0.1f, 0.05f, 0.14f}, palette::kFreshWood);
    return mesh;
}

MeshData Stone(int pieces, std::uint32_t seed, float scale) {
    MeshData mesh;
    MeshBuilder b(mesh, seed);
    b.FaceJitter(0.07f);
    const vec3 offsets[] = {{0, 0.36f, 0}, {0.5f, 0.2f, 0.25f}, {-0.35f, 0.17f, 0.45f}};
    const float radii[] = {0.52f, 0.3f, 0.25f};
    for (int i = 0; i < pieces; ++i) {
        b.Rock(offsets[i] * scale, radii[i] * scale, 1, 0.16f, {1.0f, 0.78f, 0.95f},
               i == 0 ? palette::kStone : palette::kStoneLight);
    }
    return mesh;
}

MeshData StoneDamaged() {
    MeshData mesh;
    MeshBuilder b(mesh, 31);
    b.FaceJitter(0.09f);
    // The main rock is smaller than the whole stone's (0.42 against 0.52) and moved to -X, which
    // leaves room for the two broken pieces on the other side.
    b.Rock({-0.1f, 0.3f, 0}, 0.42f, 1, 0.22f, {1.0f, 0.72f, 0.9f}, palette::kStone);
    b.Rock({0.4f, 0.14f, -0.1f}, 0.2f, 0, 0.2f, {1.0f, 0.8f, 1.0f}, palette::kStoneLight);
    b.Rock({0.25f, 0.1f, 0.38f}, 0.15f, 0, 0.2f, {1.0f, 0.7f, 1.0f}, palette::kStoneLight);
    return mesh;
}

MeshData StoneRubble() {
    MeshData mesh;
    MeshBuilder b(mesh, 41);
    b.FaceJitter(0.08f);
    const vec3 spots[] = {
        {0, 0.06f, 0}, {0.32f, 0.05f, 0.12f}, {-0.25f, 0.05f, 0.22f}, {0.08f, 0.04f, -0.3f}};
    for (const vec3& spot : spots) b.Rock(spot, 0.17f, 0, 0.25f, {1.0f, 0.45f, 1.0f}, palette::kStoneLight);
    return mesh;
}

MeshData HeroTorso() {
    MeshData mesh;
    MeshBuilder b(mesh, 51);
    b.Box({0, 0.3f, 0}, {0.5f, 0.6f, 0.28f}, palette::kTunic);
    // The belt is 0.03 wider and deeper than the tunic, so it stands out 0.015 on each side
    // instead of sharing its faces; the buckle in turn reaches past the belt, to z 0.17 against
    // 0.155.
    b.Box({0, 0.06f, 0}, {0.53f, 0.1f, 0.31f}, palette::kBelt);
    b.Box({0, 0.06f, 0.16f}, {0.1f, 0.08f, 0.02f}, palette::kBuckle);
    return mesh;
}

MeshData HeroHead() {
    MeshData mesh;
    MeshBuilder b(mesh, 52);
    b.Box({0, 0.05f, 0}, {0.12f, 0.1f, 0.12f}, palette::kSkin);  // neck
    b.Box({0, 0.24f, 0}, {0.3f, 0.3f, 0.3f}, palette::kSkin);
    b.Box({0, 0.4f, -0.02f}, {0.33f, 0.08f, 0.34f}, palette::kHair);
    b.Box({0, 0.3f, -0.15f}, {0.33f, 0.22f, 0.06f}, palette::kHair);
    // The face ends at z 0.15 and the eyes reach from 0.146 to 0.156: sunk in a little, with their
    // front clear of the skin so the two don't flicker. They also fix +Z as the way the hero
    // looks.
    b.Box({0.07f, 0.27f, 0.151f}, {0.05f, 0.05f, 0.01f}, palette::kEyes);
    b.Box({-0.07f, 0.27f, 0.151f}, {0.05f, 0.05f, 0.01f}, palette::kEyes);
    return mesh;
}

MeshData HeroArm() {
    MeshData mesh;
    MeshBuilder b(mesh, 53);
    // The arm hangs down from the shoulder at the origin: sleeve to -0.52, hand to -0.64. Boxes
    // are given by centre and size, so a new length needs its centre moved by half the change.
    b.Box({0, -0.26f, 0}, {0.14f, 0.52f, 0.16f}, palette::kTunic);
    b.Box({0, -0.58f, 0}, {0.12f, 0.12f, 0.13f}, palette::kSkin);
    return mesh;
}

MeshData HeroLeg() {
    MeshData mesh;
    MeshBuilder b(mesh, 54);
    b.Box({0, -0.36f, 0}, {0.18f, 0.72f, 0.2f}, palette::kTrousers);
    // The boot starts at -0.71, just above the trouser's end at -0.72, so no gap shows. It is
    // shifted towards +Z for the toes; its sole is 0.85 below the hip.
    b.Box({0, -0.78f, 0.03f}, {0.2f, 0.14f, 0.28f}, palette::kBoots);
    return mesh;
}

MeshData Sword() {
    MeshData mesh;
    MeshBuilder b(mesh, 55);
    // The sword lies along +Z with the origin inside the grip, which runs from -0.12 to 0.08. The
    // narrower point begins at 0.9, inside the blade that ends at 0.92, and reaches 1.0.
    b.Box({0, 0, -0.02f}, {0.05f, 0.05f, 0.2f}, palette::kBelt);   // grip
    b.Box({0, 0, 0.1f}, {0.26f, 0.05f, 0.05f}, palette::kBuckle);  // guard
    b.Box({0, 0, 0.52f}, {0.09f, 0.03f, 0.8f}, palette::kSteel);   // blade
    b.Box({0, 0, 0.95f}, {0.05f, 0.03f, 0.1f}, palette::kSteel);   // point
    return mesh;
}

MeshData RespawnPoint() {
    MeshData mesh;
    MeshBuilder b(mesh, 61);
    b.FaceJitter(0.04f);
    b.Frustum({0, 0, 0}, 1.0f, 0.9f, 0.12f, 6, palette::kStoneLight, palette::kPlatform);
    // Lifted 0.005 above the platform's top at 0.12, so that the two surfaces don't fight over the
    // same depth.
    b.Ring({0, 0.125f, 0}, 0.6f, 0.72f, 18, palette::kGlow);
    // A small crystal hovering over the middle.
    b.Frustum({0, 1.1f, 0}, 0.18f, 0.0f, 0.35f, 4, palette::kCrystal, palette::kCrystal);
    MeshData lower;
    MeshBuilder l(lower, 62);
    l.Frustum({0, 0, 0}, 0.18f, 0.0f, 0.3f, 4, palette::kCrystal, palette::kCrystal);
    // Read from right to left: the pyramid is first turned upside down about its base, then lifted
    // to 1.1, where it meets the upper half's base of the same radius and side count. The crystal
    // spans 0.8 to 1.45. In the other order the lift would be mirrored too and put it below the
    // ground.
    mesh.Append(lower, glm::translate(glm::mat4(1.0f), vec3(0, 1.1f, 0)) *
                           glm::scale(glm::mat4(1.0f), vec3(1, -1, 1)));
    return mesh;
}

// Authored for the pointer's local scale of 0.15 on its target: about 1.6
// units across on a normal node.
MeshData TargetMarker() {
    MeshData unit;
    MeshBuilder b(unit, 71);
    b.Ring({0, 0.04f, 0}, 0.85f, 1.0f, 24, palette::kMarker);
    for (int i = 0; i < 4; ++i) {
        const float angle = std::numbers::pi_v<float> * 0.5f * static_cast<float>(i);
        const vec3 dir(std::cos(angle), 0.0f, std::sin(angle));
        // side is dir turned by a quarter in the ground plane, so the arrow's base lies square to
        // its direction. The tip at 0.6 points to the middle and the base at 1.25 lies outside the
        // ring.
        const vec3 side(-dir.z, 0.0f, dir.x);
        const vec3 tip = dir * 0.6f + vec3(0, 0.04f, 0);
        const vec3 base = dir * 1.25f + vec3(0, 0.04f, 0);
        b.Triangle(tip, base - side * 0.22f, base + side * 0.22f, palette::kMarker);
        // The same arrow with the opposite winding, so that one of the two faces up and the other
        // down.
        b.Triangle(tip, base + side * 0.22f, base - side * 0.22f, palette::kMarker);
    }
    MeshData mesh;
    // The ring's radius 1 becomes 0.8 / 0.15, about 5.33, and the pointer's 0.15 brings it back to
    // 0.8, hence 1.6 across. The lift of 0.04 goes the same way and ends at 0.032.
    mesh.Append(unit, glm::scale(glm::mat4(1.0f), glm::vec3(0.8f / kMarkerScale)));
    return mesh;
}

MeshData BlobShadow() {
    MeshData mesh;
    MeshBuilder b(mesh, 81);
    // A disc of radius 1, to be sized by the matrix it is drawn with. The two colours differ only
    // in alpha, so the soft edge depends on Look calling this model blended.
    b.Disc({0, 0, 0}, 1.0f, 20, {0, 0, 0, 0.42f}, {0, 0, 0, 0.0f});
    return mesh;
}

}  // namespace

MeshData ModelLibrary::Build(Model model) {
    switch (model) {
        case Model::Tree:
            return Tree();
        case Model::TreeDamaged:
            return TreeDamaged();
        case Model::TreeStump:
            return TreeStump();
        case Model::StoneSmall:
            return Stone(1, 21, 0.85f);
        case Model::StoneMedium:
            return Stone(2, 22, 1.0f);
        case Model::StoneLarge:
            return Stone(3, 23, 1.1f);
        case Model::StoneDamaged:
            return StoneDamaged();
        case Model::StoneRubble:
            return StoneRubble();
        case Model::HeroTorso:
            return HeroTorso();
        case Model::HeroHead:
            return HeroHead();
        case Model::HeroArm:
            return HeroArm();
        case Model::HeroLeg:
            return HeroLeg();
        case Model::Sword:
            return Sword();
        case Model::RespawnPoint:
            return RespawnPoint();
        case Model::TargetMarker:
            return TargetMarker();
        case Model::BlobShadow:
            return BlobShadow();
        case Model::ItemDrop:
        case Model::LootBeam:
        case Model::GearSword:
        case Model::GearHatchet:
        case Model::GearPickAxe:
        case Model::GearShield:
        case Model::GearHelmet:
        case Model::GearArmor:
        case Model::GearGlove:
        case Model::GearBoot:
        case Model::WeaponAura:
            return GearModels::Build(model);
        case Model::StunStars:
        case Model::ChainArc:
        case Model::Particle:
            return EffectModels::Build(model);
        case Model::Count:
            break;
        default:
            // Buildings are asked first, then enemies; each answers with nothing for a model it
            // doesn't know. The result is moved out of the optional to spare a copy of the
            // vertices. A new Model that has no case above and is unknown to both ends as an empty
            // mesh, without an error.
            if (auto building = BuildingModels::Build(model)) return std::move(*building);
            if (auto enemy = EnemyModels::Build(model)) return std::move(*enemy);
            break;
    }
    return {};
}

// Has to agree with the colours a model is drawn in: alpha below 1, as in the marker, the shadow
// or a fading particle, needs blended. Flames, missiles and stun stars are unlit but opaque. A
// model not named here, water among them, is lit and opaque.
ModelLook ModelLibrary::Look(Model model) {
    switch (model) {
        case Model::TargetMarker:
            return {false, true};
        case Model::BlobShadow:
        case Model::LootBeam:
        case Model::ShellMark:
        case Model::LineBand:
        case Model::WeaponAura:
            return {false, true};
        case Model::Flames:
        case Model::Missile:
        case Model::StunStars:
            return {false, false};
        case Model::ChainArc:
        case Model::Particle:
            return {false, true};
        default:
            return {};
    }
}

}  // namespace zorvic::client
