/*
 * Builds each mesh by stacking boxes, frustums and rocks, one function per part, coloured from the
 * constants below or the shared palette. Build is the sole entry point: its switch calls the
 * matching function and returns that function's fresh mesh. Coordinates are local to the part,
 * with +y up and +z forward, and the origin is the point the part is placed and turned about.
 * Shifting a part's shapes therefore moves it against its joint.
 */
#include "client/EnemyModels.h"

#include <cmath>
#include <numbers>

#include <glm/gtc/matrix_transform.hpp>

#include "client/MeshBuilder.h"
#include "client/Palette.h"

namespace zorvic::client {

namespace {

using glm::vec3;
using glm::vec4;

// Each kind keeps to its own colours, so a player tells them apart at a glance.
constexpr vec4 kFur{0.47f, 0.42f, 0.38f, 1.0f};
constexpr vec4 kFurDark{0.30f, 0.27f, 0.25f, 1.0f};
constexpr vec4 kFurLight{0.70f, 0.65f, 0.58f, 1.0f};
constexpr vec4 kWolfEyes{1.00f, 0.78f, 0.15f, 1.0f};
// Also colours the crossbowman's torso and sleeves and the fletching of the flying bolt.
constexpr vec4 kHood{0.22f, 0.46f, 0.20f, 1.0f};
constexpr vec4 kHoodDark{0.15f, 0.33f, 0.14f, 1.0f};
constexpr vec4 kEnemyLeather{0.45f, 0.30f, 0.18f, 1.0f};
// Shared by the crossbowman and the shaman; the bomber takes its skin from the palette.
constexpr vec4 kGoblinSkin{0.56f, 0.70f, 0.38f, 1.0f};
constexpr vec4 kBomberCloth{0.82f, 0.42f, 0.14f, 1.0f};
constexpr vec4 kBomberDark{0.55f, 0.26f, 0.10f, 1.0f};
constexpr vec4 kEnemyIron{0.32f, 0.33f, 0.36f, 1.0f};
// Used for the wolf's nose as well as for the bombs and shells.
constexpr vec4 kBombBlack{0.12f, 0.12f, 0.14f, 1.0f};
// Also the lenses of the bomber's goggles, so a change here recolours them along with the fuses.
constexpr vec4 kFuse{1.00f, 0.70f, 0.20f, 1.0f};
constexpr vec4 kRobe{0.46f, 0.22f, 0.62f, 1.0f};
constexpr vec4 kRobeDark{0.32f, 0.14f, 0.45f, 1.0f};
constexpr vec4 kRobeTrim{0.95f, 0.80f, 0.30f, 1.0f};
// Ties the shaman's eyes, the orb on its staff and its missile together by colour.
constexpr vec4 kMagic{0.45f, 0.95f, 1.00f, 1.0f};
constexpr vec4 kGolemStone{0.40f, 0.40f, 0.46f, 1.0f};
constexpr vec4 kGolemDark{0.28f, 0.28f, 0.33f, 1.0f};
constexpr vec4 kLava{1.00f, 0.45f, 0.10f, 1.0f};
constexpr vec4 kMoss{0.30f, 0.50f, 0.22f, 1.0f};
constexpr vec4 kWater{0.26f, 0.56f, 0.84f, 1.0f};
constexpr vec4 kMarkRed{1.00f, 0.30f, 0.15f, 0.55f};

MeshData WolfBody() {
    MeshData mesh;
    MeshBuilder b(mesh, 101);
    b.FaceJitter(0.06f);
    // The trunk ends at z 0.375 and the chest runs from 0.09 to 0.47, so they overlap and no gap
    // opens between them.
    b.Box({0, 0, -0.05f}, {0.40f, 0.36f, 0.85f}, kFur);
    b.Box({0, 0.03f, 0.28f}, {0.50f, 0.46f, 0.38f}, kFur);          // chest
    b.Box({0, -0.15f, 0.25f}, {0.34f, 0.12f, 0.34f}, kFurLight);    // throat and belly
    b.Box({0, 0.2f, 0.0f}, {0.16f, 0.08f, 0.80f}, kFurDark);        // back ridge
    b.Box({0, 0.26f, 0.26f}, {0.12f, 0.10f, 0.22f}, kFurDark);      // hackles
    return mesh;
}

MeshData WolfHead() {
    MeshData mesh;
    MeshBuilder b(mesh, 102);
    b.FaceJitter(0.06f);
    b.Box({0, 0.04f, 0.16f}, {0.30f, 0.28f, 0.32f}, kFur);
    b.Box({0, -0.03f, 0.40f}, {0.17f, 0.15f, 0.24f}, kFurLight);  // snout
    b.Box({0, 0.00f, 0.53f}, {0.08f, 0.07f, 0.04f}, kBombBlack);  // nose
    b.Box({0, -0.11f, 0.38f}, {0.13f, 0.04f, 0.2f}, kFurDark);    // jaw
    for (const float side : {-1.0f, 1.0f}) {
        // A top radius of 0 makes a pointed ear; its base at y 0.17 sinks 0.01 into the head,
        // whose top is at 0.18.
        b.Frustum({side * 0.09f, 0.17f, 0.08f}, 0.07f, 0.0f, 0.17f, 4, kFurDark, kFurDark);  // ears
        // The head's front face is at z 0.32, so the eyes stand out by 0.006; set flush or deeper,
        // they would flicker or vanish.
        b.Box({side * 0.08f, 0.09f, 0.321f}, {0.06f, 0.04f, 0.01f}, kWolfEyes);
    }
    return mesh;
}

// Symmetrical about x 0, so one mesh can serve either side. The paw's underside is 0.435 below the
// joint.
MeshData WolfLeg() {
    MeshData mesh;
    MeshBuilder b(mesh, 103);
    b.Box({0, -0.2f, 0}, {0.12f, 0.40f, 0.13f}, kFur);
    b.Box({0, -0.41f, 0.03f}, {0.13f, 0.05f, 0.17f}, kFurDark);
    return mesh;
}

// Runs backwards from its root: the tail reaches z -0.41, and the light tip overlaps it and ends
// at -0.49.
MeshData WolfTail() {
    MeshData mesh;
    MeshBuilder b(mesh, 104);
    b.Box({0, 0, -0.2f}, {0.11f, 0.11f, 0.42f}, kFur);
    b.Box({0, 0, -0.44f}, {0.09f, 0.09f, 0.1f}, kFurLight);
    return mesh;
}

// Humanoid parts: a torso rises from the hip, a head from the neck, arms and
// legs hang from their joints.
MeshData CrossbowmanTorso() {
    MeshData mesh;
    MeshBuilder b(mesh, 111);
    b.FaceJitter(0.05f);
    b.Box({0, 0.26f, 0}, {0.42f, 0.52f, 0.26f}, kHood);
    // The belt is 0.03 wider and deeper than the torso, so it shows 0.015 on every side.
    b.Box({0, 0.05f, 0}, {0.45f, 0.1f, 0.29f}, kEnemyLeather);
    b.Box({0, 0.38f, -0.17f}, {0.16f, 0.44f, 0.08f}, kEnemyLeather);  // quiver
    // The arrows' tops reach 0.65, standing 0.05 above the quiver's edge at 0.60.
    b.Box({0, 0.62f, -0.17f}, {0.12f, 0.06f, 0.06f}, palette::kFreshWood);
    return mesh;
}

MeshData CrossbowmanHead() {
    MeshData mesh;
    MeshBuilder b(mesh, 112);
    b.Box({0, 0.2f, 0.02f}, {0.24f, 0.24f, 0.24f}, kGoblinSkin);
    // The pointed hood is its mark from afar.
    b.Frustum({0, 0.06f, -0.02f}, 0.22f, 0.0f, 0.55f, 6, kHoodDark, kHoodDark);
    b.Box({0.06f, 0.21f, 0.141f}, {0.05f, 0.04f, 0.01f}, palette::kEyes);
    b.Box({-0.06f, 0.21f, 0.141f}, {0.05f, 0.04f, 0.01f}, palette::kEyes);
    // At this height the hood has narrowed to a radius of about 0.16, so ears reaching x 0.24
    // stick out through it.
    b.Box({0.18f, 0.22f, 0.0f}, {0.12f, 0.05f, 0.06f}, kGoblinSkin);  // ears
    b.Box({-0.18f, 0.22f, 0.0f}, {0.12f, 0.05f, 0.06f}, kGoblinSkin);
    return mesh;
}

MeshData CrossbowmanArm() {
    MeshData mesh;
    MeshBuilder b(mesh, 113);
    b.Box({0, -0.24f, 0}, {0.12f, 0.48f, 0.13f}, kHood);
    b.Box({0, -0.52f, 0}, {0.1f, 0.1f, 0.11f}, kGoblinSkin);
    return mesh;
}

MeshData CrossbowmanLeg() {
    MeshData mesh;
    MeshBuilder b(mesh, 114);
    b.Box({0, -0.34f, 0}, {0.15f, 0.68f, 0.17f}, kEnemyLeather);
    // The sole is at -0.74 - 0.06, or 0.80 below the hip joint; that is the hip's height above the
    // ground when the leg hangs straight.
    b.Box({0, -0.74f, 0.03f}, {0.17f, 0.12f, 0.25f}, palette::kBoots);
    return mesh;
}

MeshData Crossbow() {
    MeshData mesh;
    MeshBuilder b(mesh, 115);
    b.Box({0, 0, 0.2f}, {0.07f, 0.08f, 0.6f}, palette::kBark);       // stock
    b.Box({0, 0.02f, 0.46f}, {0.7f, 0.05f, 0.06f}, palette::kBark);  // bow
    b.Box({0, 0.05f, 0.3f}, {0.62f, 0.01f, 0.01f}, palette::kBelt);  // string
    // The bolt's underside at y 0.045 sinks just below the top of the string at 0.055. Its tail at
    // z 0.28 starts behind the string, and its tip at 0.56 passes the end of the stock at 0.50.
    b.Box({0, 0.06f, 0.42f}, {0.03f, 0.03f, 0.28f}, palette::kSteel);  // the bolt laid on
    return mesh;
}

MeshData BomberTorso() {
    MeshData mesh;
    MeshBuilder b(mesh, 121);
    b.FaceJitter(0.05f);
    // Round and squat, with a sack of shells on its back.
    b.Frustum({0, 0, 0}, 0.34f, 0.40f, 0.22f, 8, kBomberCloth, kBomberCloth);
    // Starts at the height and radius where the lower half ends, 0.22 and 0.40, so the two join
    // without a step; change both halves together.
    b.Frustum({0, 0.22f, 0}, 0.40f, 0.26f, 0.26f, 8, kBomberCloth, kBomberDark);
    // A square belt with a half-width of 0.37, just outside the body's radius of about 0.36 at
    // this height.
    b.Box({0, 0.08f, 0}, {0.74f, 0.07f, 0.74f}, kEnemyLeather);
    b.Box({0, 0.28f, -0.36f}, {0.46f, 0.42f, 0.26f}, kEnemyLeather);
    // Both shells reach below the sack's top at 0.49, so they look tucked in; slightly different
    // sizes and heights keep them from matching.
    b.Rock({-0.12f, 0.56f, -0.36f}, 0.13f, 1, 0.0f, {1, 1, 1}, kBombBlack);
    b.Rock({0.12f, 0.54f, -0.38f}, 0.12f, 1, 0.0f, {1, 1, 1}, kBombBlack);
    return mesh;
}

MeshData BomberHead() {
    MeshData mesh;
    MeshBuilder b(mesh, 122);
    b.Box({0, 0.14f, 0.02f}, {0.26f, 0.24f, 0.26f}, palette::kSkin);
    b.Frustum({0, 0.2f, 0}, 0.22f, 0.12f, 0.16f, 8, kEnemyIron, kEnemyIron);  // iron pot helmet
    b.Box({0, 0.19f, 0.13f}, {0.3f, 0.07f, 0.08f}, kEnemyIron);          // goggles
    // The goggles end at z 0.17 and the lenses at 0.18, so the lenses stay in front.
    b.Box({0.065f, 0.19f, 0.175f}, {0.07f, 0.05f, 0.01f}, kFuse);
    b.Box({-0.065f, 0.19f, 0.175f}, {0.07f, 0.05f, 0.01f}, kFuse);
    return mesh;
}

MeshData BomberArm() {
    MeshData mesh;
    MeshBuilder b(mesh, 123);
    b.Box({0, -0.18f, 0}, {0.15f, 0.36f, 0.15f}, kBomberDark);
    b.Box({0, -0.4f, 0}, {0.14f, 0.1f, 0.14f}, kEnemyLeather);
    return mesh;
}

// The sole is 0.49 below the hip, against 0.80 for the crossbowman, which keeps the bomber squat.
MeshData BomberLeg() {
    MeshData mesh;
    MeshBuilder b(mesh, 124);
    b.Box({0, -0.2f, 0}, {0.18f, 0.4f, 0.2f}, kBomberDark);
    b.Box({0, -0.44f, 0.04f}, {0.2f, 0.1f, 0.28f}, palette::kBoots);
    return mesh;
}

MeshData Bomb() {
    MeshData mesh;
    MeshBuilder b(mesh, 125);
    // Set 0.08 forward of the origin so it sits ahead of the fist; the flying Shell is a separate,
    // larger mesh centred on its origin.
    b.Rock({0, 0, 0.08f}, 0.14f, 1, 0.0f, {1, 1, 1}, kBombBlack);
    b.Box({0, 0.16f, 0.08f}, {0.03f, 0.08f, 0.03f}, kFuse);
    return mesh;
}

MeshData ShamanTorso() {
    MeshData mesh;
    MeshBuilder b(mesh, 131);
    b.FaceJitter(0.05f);
    // A long robe down to the feet: the shaman glides more than it walks.
    b.Frustum({0, -0.62f, 0}, 0.42f, 0.24f, 1.08f, 7, kRobe, kRobeDark);
    // The hem is 0.02 wider than the robe's foot, so the trim stays outside the cloth.
    b.Frustum({0, -0.64f, 0}, 0.44f, 0.43f, 0.08f, 7, kRobeTrim, kRobeTrim);
    b.Box({0, 0.3f, 0.13f}, {0.08f, 0.5f, 0.04f}, kRobeTrim);
    return mesh;
}

MeshData ShamanHead() {
    MeshData mesh;
    MeshBuilder b(mesh, 132);
    b.Box({0, 0.16f, 0.02f}, {0.24f, 0.24f, 0.24f}, kGoblinSkin);
    // The base at 0.26 sinks into the head, whose top is at 0.28, so no gap shows under the hat.
    b.Frustum({0, 0.26f, 0}, 0.26f, 0.0f, 0.62f, 7, kRobeDark, kRobeDark);  // tall hat
    b.Frustum({0, 0.26f, 0}, 0.34f, 0.3f, 0.04f, 7, kRobeDark, kRobeTrim);  // brim
    b.Box({0.06f, 0.17f, 0.141f}, {0.05f, 0.04f, 0.01f}, kMagic);
    b.Box({-0.06f, 0.17f, 0.141f}, {0.05f, 0.04f, 0.01f}, kMagic);
    return mesh;
}

MeshData ShamanArm() {
    MeshData mesh;
    MeshBuilder b(mesh, 133);
    // Frustums grow upwards from their base, so the wide end comes first: radius 0.10 at the
    // wrist, 0.07 at the shoulder.
    b.Frustum({0, -0.5f, 0}, 0.1f, 0.07f, 0.5f, 6, kRobe, kRobe);  // a wide sleeve
    b.Box({0, -0.54f, 0}, {0.09f, 0.09f, 0.1f}, kGoblinSkin);
    return mesh;
}

MeshData ShamanLeg() {
    MeshData mesh;
    MeshBuilder b(mesh, 134);
    // The underside is at -0.64, level with the robe's hem, so the two need to change together.
    b.Box({0, -0.58f, 0.06f}, {0.14f, 0.12f, 0.24f}, palette::kBoots);  // only the feet show
    return mesh;
}

MeshData Staff() {
    MeshData mesh;
    MeshBuilder b(mesh, 135);
    // Held upright in the fist; the orb crowns it.
    b.Box({0, 0.2f, 0}, {0.06f, 1.3f, 0.06f}, palette::kBark);
    // The shaft ends at y 0.85, inside the orb, which starts at about 0.78.
    b.Rock({0, 0.92f, 0}, 0.14f, 1, 0.1f, {1, 1, 1}, kMagic);
    return mesh;
}

MeshData GolemTorso() {
    MeshData mesh;
    MeshBuilder b(mesh, 141);
    b.FaceJitter(0.08f);
    // The vector stretches the rock along each axis: a radius of 0.55 becomes roughly 0.61 across,
    // 0.52 up and 0.44 deep.
    b.Rock({0, 0.5f, 0}, 0.55f, 1, 0.12f, {1.1f, 0.95f, 0.8f}, kGolemStone);
    b.Rock({0, 0.05f, 0}, 0.34f, 1, 0.15f, {1.1f, 0.7f, 0.9f}, kGolemDark);
    b.Box({0, 0.55f, 0.38f}, {0.22f, 0.22f, 0.08f}, kLava);  // its glowing core
    b.Rock({0.3f, 0.95f, -0.1f}, 0.16f, 0, 0.2f, {1, 0.6f, 1}, kMoss);
    return mesh;
}

MeshData GolemHead() {
    MeshData mesh;
    MeshBuilder b(mesh, 142);
    b.FaceJitter(0.08f);
    b.Rock({0, 0.16f, 0.05f}, 0.22f, 1, 0.12f, {1.1f, 0.9f, 1.0f}, kGolemDark);
    b.Box({0.08f, 0.18f, 0.23f}, {0.07f, 0.05f, 0.03f}, kLava);
    b.Box({-0.08f, 0.18f, 0.23f}, {0.07f, 0.05f, 0.03f}, kLava);
    return mesh;
}

MeshData GolemArm() {
    MeshData mesh;
    MeshBuilder b(mesh, 143);
    b.FaceJitter(0.08f);
    b.Rock({0, -0.22f, 0}, 0.2f, 1, 0.15f, {1, 1.3f, 1}, kGolemStone);
    // The fist is larger than the upper arm and overlaps it: the arm reaches down to about -0.48,
    // while the fist starts near -0.36.
    b.Rock({0, -0.62f, 0.02f}, 0.26f, 1, 0.15f, {1, 1, 1}, kGolemDark);  // a fist like a boulder
    return mesh;
}

MeshData GolemLeg() {
    MeshData mesh;
    MeshBuilder b(mesh, 144);
    b.FaceJitter(0.08f);
    b.Rock({0, -0.4f, 0}, 0.24f, 1, 0.12f, {1, 1.6f, 1}, kGolemDark);
    // The slab's top at -0.77 meets the leg, which ends near -0.78, and its sole lies 0.91 below
    // the hip.
    b.Box({0, -0.84f, 0.05f}, {0.36f, 0.14f, 0.44f}, kGolemStone);
    return mesh;
}

// Centred on its origin and pointing along +z, so it turns about its middle in flight. The two
// flat fins cross, so the fletching shows from above and from the side.
MeshData Bolt() {
    MeshData mesh;
    MeshBuilder b(mesh, 151);
    b.Box({0, 0, 0}, {0.05f, 0.05f, 0.6f}, palette::kFreshWood);
    b.Box({0, 0, 0.34f}, {0.08f, 0.08f, 0.1f}, palette::kSteel);
    b.Box({0, 0, -0.28f}, {0.16f, 0.02f, 0.1f}, kHood);  // fletching
    b.Box({0, 0, -0.28f}, {0.02f, 0.16f, 0.1f}, kHood);
    return mesh;
}

MeshData Shell() {
    MeshData mesh;
    MeshBuilder b(mesh, 152);
    b.Rock({0, 0, 0}, 0.22f, 1, 0.0f, {1, 1, 1}, kBombBlack);
    b.Box({0, 0.24f, 0}, {0.05f, 0.1f, 0.05f}, kFuse);
    return mesh;
}

MeshData ShellMark() {
    MeshData mesh;
    MeshBuilder b(mesh, 153);
    // The explosion's reach: a red disc fading to its rim, a sharp ring on it.
    b.Disc({0, 0.03f, 0}, 1.0f, 28, {1.0f, 0.3f, 0.15f, 0.12f}, {1.0f, 0.3f, 0.15f, 0.35f});
    // The rings lie 0.01 above the disc, which is itself 0.03 off the ground, so the layers do not
    // fight for the same depth. The outer rim is at radius 1, so a uniform scale equals the radius
    // marked.
    b.Ring({0, 0.04f, 0}, 0.9f, 1.0f, 28, kMarkRed);
    b.Ring({0, 0.04f, 0}, 0.18f, 0.26f, 16, kMarkRed);
    return mesh;
}

MeshData Missile() {
    MeshData mesh;
    MeshBuilder b(mesh, 154);
    b.Rock({0, 0, 0}, 0.18f, 1, 0.15f, {1, 1, 1}, kMagic);
    b.Frustum({0, 0, -0.1f}, 0.12f, 0.0f, 0.5f, 5, {0.3f, 0.7f, 1.0f, 1.0f}, kMagic);  // tail
    return mesh;
}

// Sharpened stakes and crossed logs across a way, about 4 units wide.
MeshData Barricade() {
    MeshData mesh;
    MeshBuilder b(mesh, 161);
    b.FaceJitter(0.06f);
    for (int i = 0; i < 7; ++i) {
        // Seven stakes 0.6 apart run from x -1.8 to 1.8.
        const float x = -1.8f + 0.6f * static_cast<float>(i);
        // A new noise value for each stake gives the row an uneven top.
        const float tall = 1.3f + 0.25f * b.NextNoise();
        b.Frustum({x, 0, 0}, 0.16f, 0.15f, tall, 6, palette::kBark, palette::kBarkTop);
        // The tip starts at the post's top with the same radius, 0.15, so it follows whatever
        // height was drawn.
        b.Frustum({x, tall, 0}, 0.15f, 0.0f, 0.3f, 6, palette::kFreshWood, palette::kFreshWood);
    }
    // One log is built level at the origin in its own mesh, then appended twice with different
    // turns.
    MeshData logs;
    MeshBuilder l(logs, 162);
    l.Box({0, 0, 0}, {4.4f, 0.22f, 0.22f}, palette::kBark);
    for (const float angle : {0.35f, -0.35f}) {
        // The rightmost matrix acts first: the log turns about its own middle, then moves up and
        // forward. In the other order it would swing round the origin. Half its length, 2.2, times
        // sin 0.35 is about 0.75, so the lower end comes down to the ground.
        const glm::mat4 cross = glm::translate(glm::mat4(1.0f), vec3(0, 0.75f, 0.2f)) *
                                glm::rotate(glm::mat4(1.0f), angle, vec3(0, 0, 1));
        mesh.Append(logs, cross);
    }
    return mesh;
}

MeshData Water() {
    MeshData mesh;
    MeshBuilder b(mesh, 171);
    b.FaceJitter(0.03f);
    // A unit square on the ground; the scene scales it to the river's size.
    b.Box({0, 0.015f, 0}, {1.0f, 0.03f, 1.0f}, kWater);
    return mesh;
}

// One quad lies flat and the other stands upright along the same line, so the band does not vanish
// when one of them is seen edge-on. White leaves the colour to a tint.
MeshData LineBand() {
    MeshData mesh;
    MeshBuilder b(mesh, 181);
    // From the origin along +z, one unit long and one wide: scaled to the line.
    b.Quad({-0.5f, 0, 0}, {0.5f, 0, 0}, {0.5f, 0, 1}, {-0.5f, 0, 1}, {1, 1, 1, 1});
    b.Quad({0, -0.5f, 0}, {0, 0.5f, 0}, {0, 0.5f, 1}, {0, -0.5f, 1}, {1, 1, 1, 1});
    return mesh;
}

}  // namespace

// A new part needs a case here as well as its function, since the default quietly returns nothing.
// An empty optional means the model is not handled here, which a caller can tell apart from a mesh
// without faces.
std::optional<MeshData> EnemyModels::Build(Model model) {
    switch (model) {
        case Model::WolfBody: return WolfBody();
        case Model::WolfHead: return WolfHead();
        case Model::WolfLeg: return WolfLeg();
        case Model::WolfTail: return WolfTail();
        case Model::CrossbowmanTorso: return CrossbowmanTorso();
        case Model::CrossbowmanHead: return CrossbowmanHead();
        case Model::CrossbowmanArm: return CrossbowmanArm();
        case Model::CrossbowmanLeg: return CrossbowmanLeg();
        case Model::Crossbow: return Crossbow();
        case Model::BomberTorso: return BomberTorso();
        case Model::BomberHead: return BomberHead();
        case Model::BomberArm: return BomberArm();
        case Model::BomberLeg: return BomberLeg();
        case Model::Bomb: return Bomb();
        case Model::ShamanTorso: return ShamanTorso();
        case Model::ShamanHead: return ShamanHead();
        case Model::ShamanArm: return ShamanArm();
        case Model::ShamanLeg: return ShamanLeg();
        case Model::Staff: return Staff();
        case Model::GolemTorso: return GolemTorso();
        case Model::GolemHead: return GolemHead();
        case Model::GolemArm: return GolemArm();
        case Model::GolemLeg: return GolemLeg();
        case Model::Bolt: return Bolt();
        case Model::Shell: return Shell();
        case Model::ShellMark: return ShellMark();
        case Model::Missile: return Missile();
        case Model::Barricade: return Barricade();
        case Model::Water: return Water();
        case Model::LineBand: return LineBand();
        default: return std::nullopt;
    }
}

}  // namespace zorvic::client
