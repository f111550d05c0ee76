/*
 * Builds each item mesh from a few boxes, rings and frustums, placed directly in the space of the
 * joint that will carry it. Offsets are therefore part of the fit: moving a box moves the gear on
 * the body. Build picks the function for a model and returns a new mesh by value. Pieces that must
 * be flipped or turned are built in a mesh of their own and appended through a matrix.
 */
#include "client/GearModels.h"

#include <glm/gtc/matrix_transform.hpp>

#include "client/MeshBuilder.h"
#include "client/Palette.h"

namespace zorvic::client {

namespace {

using glm::vec3;
using glm::vec4;

constexpr vec4 kMetal{0.95f, 0.95f, 0.97f, 1.0f};
constexpr vec4 kMetalDark{0.72f, 0.72f, 0.76f, 1.0f};
constexpr vec4 kTrim{1.0f, 0.9f, 0.6f, 1.0f};
constexpr vec4 kGrip{0.45f, 0.32f, 0.22f, 1.0f};
// The low alpha makes the beam see-through.
constexpr vec4 kLight{1.0f, 1.0f, 1.0f, 0.32f};

MeshData ItemDrop() {
    MeshData mesh;
    MeshBuilder b(mesh, 91);
    b.FaceJitter(0.08f);
    b.Ring({0, 0.03f, 0}, 0.34f, 0.44f, 16, kMetal);
    // A crystal standing on its point.
    b.Frustum({0, 0.55f, 0}, 0.24f, 0.0f, 0.34f, 5, kMetal, kMetal);
    // The lower half is built upright and then mirrored, because the frustum narrows upward. The
    // scale acts first and the move second, so its wide end meets the upper half at 0.55 and its
    // point hangs at 0.55 - 0.42 = 0.13, just over the ring.
    MeshData lower;
    MeshBuilder l(lower, 92);
    l.FaceJitter(0.08f);
    l.Frustum({0, 0, 0}, 0.24f, 0.0f, 0.42f, 5, kMetalDark, kMetalDark);
    mesh.Append(lower, glm::translate(glm::mat4(1.0f), vec3(0, 0.55f, 0)) *
                           glm::scale(glm::mat4(1.0f), vec3(1, -1, 1)));
    return mesh;
}

MeshData LootBeam() {
    MeshData mesh;
    MeshBuilder b(mesh, 93);
    // Narrows from 0.28 to 0.12 and fades to zero alpha, so the beam has no hard upper end.
    b.Frustum({0, 0, 0}, 0.28f, 0.12f, 4.5f, 10, kLight, {1, 1, 1, 0.0f});
    return mesh;
}

// Weapons lie along +z from the grip, as the rig holds its sword.
MeshData GearSword() {
    MeshData mesh;
    MeshBuilder b(mesh, 94);
    // The grip surrounds the origin, where the hand holds it; guard, blade and tip follow at
    // growing z.
    b.Box({0, 0, -0.02f}, {0.05f, 0.05f, 0.2f}, kGrip);
    b.Box({0, 0, 0.1f}, {0.3f, 0.06f, 0.06f}, kTrim);
    b.Box({0, 0, 0.55f}, {0.11f, 0.035f, 0.86f}, kMetal);
    b.Box({0, 0, 1.01f}, {0.06f, 0.035f, 0.1f}, kMetal);
    return mesh;
}

MeshData GearHatchet() {
    MeshData mesh;
    MeshBuilder b(mesh, 95);
    b.Box({0, 0, 0.3f}, {0.05f, 0.05f, 0.8f}, kGrip);
    // The head sits to +x only, with the darker edge outermost at 0.24.
    b.Box({0.12f, 0, 0.64f}, {0.2f, 0.04f, 0.2f}, kMetal);
    b.Box({0.24f, 0, 0.64f}, {0.05f, 0.045f, 0.28f}, kMetalDark);
    return mesh;
}

MeshData GearPickAxe() {
    MeshData mesh;
    MeshBuilder b(mesh, 96);
    b.Box({0, 0, 0.3f}, {0.05f, 0.05f, 0.8f}, kGrip);
    b.Box({0, 0, 0.66f}, {0.56f, 0.06f, 0.08f}, kMetal);
    // The two points sit slightly nearer the grip than the bar, 0.62 against 0.66, which suggests
    // a curved head.
    b.Box({0.3f, 0, 0.62f}, {0.08f, 0.05f, 0.08f}, kMetalDark);
    b.Box({-0.3f, 0, 0.62f}, {0.08f, 0.05f, 0.08f}, kMetalDark);
    return mesh;
}

// On the left arm, facing out (+x).
MeshData GearShield() {
    MeshData mesh;
    MeshBuilder b(mesh, 97);
    // The origin is the arm's joint, so the plate hangs 0.42 below it. The trim lies further out
    // in x, which keeps it showing in front of the plate.
    b.Box({0.11f, -0.42f, 0.04f}, {0.05f, 0.6f, 0.48f}, kMetal);
    b.Box({0.14f, -0.42f, 0.04f}, {0.03f, 0.5f, 0.1f}, kTrim);
    b.Box({0.15f, -0.42f, 0.04f}, {0.04f, 0.1f, 0.38f}, kTrim);
    return mesh;
}

// At the neck, over the head.
MeshData GearHelmet() {
    MeshData mesh;
    MeshBuilder b(mesh, 98);
    b.Box({0, 0.43f, -0.01f}, {0.37f, 0.14f, 0.38f}, kMetal);
    b.Box({0, 0.33f, -0.02f}, {0.4f, 0.05f, 0.41f}, kMetalDark);
    b.Box({0, 0.29f, -0.17f}, {0.37f, 0.2f, 0.05f}, kMetal);
    b.Box({0, 0.52f, 0}, {0.05f, 0.06f, 0.3f}, kTrim);
    return mesh;
}

// At the hip, around the chest.
MeshData GearArmor() {
    MeshData mesh;
    MeshBuilder b(mesh, 99);
    b.Box({0, 0.36f, 0}, {0.54f, 0.46f, 0.32f}, kMetal);
    // Set forward in z so that the trim shows on the chest.
    b.Box({0, 0.36f, 0.165f}, {0.2f, 0.3f, 0.02f}, kTrim);
    b.Box({0.29f, 0.56f, 0}, {0.16f, 0.1f, 0.3f}, kMetalDark);
    b.Box({-0.29f, 0.56f, 0}, {0.16f, 0.1f, 0.3f}, kMetalDark);
    return mesh;
}

// At the shoulder, over the hand.
MeshData GearGlove() {
    MeshData mesh;
    MeshBuilder b(mesh, 100);
    // Placed 0.58 down the arm from its joint, with the cuff above it; the value has to agree with
    // the arm's length.
    b.Box({0, -0.58f, 0}, {0.15f, 0.15f, 0.16f}, kMetal);
    b.Box({0, -0.47f, 0}, {0.17f, 0.08f, 0.18f}, kMetalDark);
    return mesh;
}

// At the hip of the leg, over the foot.
MeshData GearBoot() {
    MeshData mesh;
    MeshBuilder b(mesh, 101);
    // Shifted slightly forward for the toe, while the shaft above stays centred on the leg.
    b.Box({0, -0.78f, 0.03f}, {0.22f, 0.16f, 0.31f}, kMetal);
    b.Box({0, -0.66f, 0}, {0.21f, 0.12f, 0.23f}, kMetalDark);
    return mesh;
}

// Along the blade.
MeshData WeaponAura() {
    MeshData mesh;
    MeshBuilder b(mesh, 102);
    MeshData glow;
    MeshBuilder g(glow, 103);
    // Opaque enough to see at the guard and fully clear at the tip.
    g.Frustum({0, 0, 0}, 0.13f, 0.02f, 1.0f, 8, {1, 1, 1, 0.45f}, {1, 1, 1, 0.0f});
    // Stand the frustum along +z from the guard.
    mesh.Append(glow, glm::translate(glm::mat4(1.0f), vec3(0, 0, 0.12f)) *
                          glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), vec3(1, 0, 0)));
    return mesh;
}

}  // namespace

MeshData GearModels::Build(Model model) {
    switch (model) {
        case Model::ItemDrop:
            return ItemDrop();
        case Model::LootBeam:
            return LootBeam();
        case Model::GearSword:
            return GearSword();
        case Model::GearHatchet:
            return GearHatchet();
        case Model::GearPickAxe:
            return GearPickAxe();
        case Model::GearShield:
            return GearShield();
        case Model::GearHelmet:
            return GearHelmet();
        case Model::GearArmor:
            return GearArmor();
        case Model::GearGlove:
            return GearGlove();
        case Model::GearBoot:
            return GearBoot();
        case Model::WeaponAura:
            return WeaponAura();
        // A model that is not an item gives an empty mesh, not an error.
        default:
            return {};
    }
}

}  // namespace zorvic::client
