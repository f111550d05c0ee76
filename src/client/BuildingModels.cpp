/*
 * Builds the buildings' meshes in code from boxes, frustums, rocks and flat faces.
 * BuildingModels::Build picks a function by model, and each one fills a fresh mesh through a
 * MeshBuilder with a fixed seed and returns it by value. Parts that must be turned are first built
 * about their own origin in a separate mesh, then appended through a matrix. Throughout, y is up
 * with the ground at about 0, and a box is given by its centre and full size, so a post of height
 * 2 that stands on the ground has its centre at 1.
 */
#include "client/BuildingModels.h"

#include <cmath>
#include <numbers>

#include <glm/gtc/matrix_transform.hpp>

#include "client/MeshBuilder.h"
#include "client/Palette.h"

namespace zorvic::client {

namespace {

using glm::vec3;
using glm::vec4;

constexpr vec4 kPlank{0.66f, 0.47f, 0.28f, 1.0f};
constexpr vec4 kPlankDark{0.50f, 0.34f, 0.19f, 1.0f};
constexpr vec4 kRoof{0.68f, 0.25f, 0.18f, 1.0f};
constexpr vec4 kRoofDark{0.54f, 0.19f, 0.14f, 1.0f};
constexpr vec4 kThatch{0.84f, 0.70f, 0.36f, 1.0f};
constexpr vec4 kWall{0.90f, 0.84f, 0.70f, 1.0f};
constexpr vec4 kCloth{0.80f, 0.72f, 0.52f, 1.0f};
constexpr vec4 kCharcoal{0.18f, 0.15f, 0.13f, 1.0f};
constexpr vec4 kAsh{0.42f, 0.40f, 0.38f, 1.0f};
constexpr vec4 kCave{0.10f, 0.09f, 0.10f, 1.0f};
constexpr vec4 kIron{0.35f, 0.36f, 0.40f, 1.0f};
constexpr vec4 kFlame{1.0f, 0.62f, 0.15f, 1.0f};
constexpr vec4 kFlameCore{1.0f, 0.90f, 0.40f, 1.0f};

// The matrices apply to a point in reverse order of the calls: tilt about z first, then yaw about
// y, then the move. The part therefore turns about its own origin and not about the building's.
glm::mat4 At(vec3 position, float yawDegrees = 0, float tiltDegrees = 0) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), position);
    m = glm::rotate(m, glm::radians(yawDegrees), vec3(0, 1, 0));
    return glm::rotate(m, glm::radians(tiltDegrees), vec3(0, 0, 1));
}

// A box turned about the vertical axis (and tipped about its own z).
void TurnedBox(MeshData& mesh, vec3 center, vec3 size, vec4 color, float yaw, float tilt = 0,
               std::uint32_t seed = 1) {
    // Built around the origin so that the turn in At pivots on the box's own centre.
    MeshData part;
    MeshBuilder(part, seed).FaceJitter(0.05f).Box({0, 0, 0}, size, color);
    mesh.Append(part, At(center, yaw, tilt));
}

// A gable roof over a rectangle (width along x, depth along z), ridge along z.
void GableRoof(MeshBuilder& b, vec3 base, float width, float depth, float height, vec4 side, vec4 gable) {
    // In the corner names l and r are the -x and +x eaves, t is the ridge, 0 is the -z end and 1
    // the +z end. The faces below list their corners counter-clockwise as seen from outside;
    // swapping two would turn a face inwards.
    const float hw = width / 2, hd = depth / 2;
    const vec3 l0 = base + vec3(-hw, 0, -hd), l1 = base + vec3(-hw, 0, hd);
    const vec3 r0 = base + vec3(hw, 0, -hd), r1 = base + vec3(hw, 0, hd);
    const vec3 t0 = base + vec3(0, height, -hd), t1 = base + vec3(0, height, hd);
    b.Quad(l0, l1, t1, t0, side);
    b.Quad(r1, r0, t0, t1, side);
    b.Triangle(l1, r1, t1, gable);
    b.Triangle(r0, l0, t0, gable);
    b.Quad(l0, r0, r1, l1, side);  // underside
}

void Log(MeshData& mesh, vec3 center, float length, float radius, float yaw, std::uint32_t seed) {
    MeshData part;
    MeshBuilder b(part, seed);
    b.FaceJitter(0.06f);
    // Starting half a length below the origin centres the log on it, so center really is the
    // middle once it is laid down. At yaw 0 the log lies along x, at yaw 90 along z, and its far
    // end is 8% thinner.
    b.Frustum({0, -length / 2, 0}, radius, radius * 0.92f, length, 7, palette::kBark, palette::kFreshWood);
    // Lying down: the frustum's axis turns from y to x, then about y.
    mesh.Append(part, At(center, yaw) * glm::rotate(glm::mat4(1.0f), glm::radians(90.0f), vec3(0, 0, 1)));
}

// Stones sit at equal angles, so 8 of them are 45 degrees apart, each raised by half its size. The
// two greys alternate by index; an odd count would put two of the same shade side by side where
// the ring closes.
void StoneRing(MeshBuilder& b, float radius, int stones, float size) {
    for (int i = 0; i < stones; ++i) {
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(stones);
        b.Rock({std::cos(a) * radius, size * 0.5f, std::sin(a) * radius}, size, 0, 0.25f, {1.0f, 0.7f, 1.0f},
               i % 2 ? palette::kStone : palette::kStoneLight);
    }
}

MeshData BuildSite() {
    MeshData mesh;
    MeshBuilder b(mesh, 201);
    b.FaceJitter(0.05f);
    b.Box({0, 0.02f, 0}, {2.6f, 0.04f, 2.6f}, palette::kEarth);
    for (float x : {-1.2f, 1.2f}) {
        for (float z : {-1.2f, 1.2f}) b.Box({x, 0.35f, z}, {0.12f, 0.7f, 0.12f}, kPlankDark);
    }
    // A rope of planks between the stakes and a pile of timber waiting.
    b.Box({0, 0.55f, -1.2f}, {2.4f, 0.05f, 0.04f}, kCloth);
    b.Box({0, 0.55f, 1.2f}, {2.4f, 0.05f, 0.04f}, kCloth);
    b.Box({-1.2f, 0.55f, 0}, {0.04f, 0.05f, 2.4f}, kCloth);
    b.Box({1.2f, 0.55f, 0}, {0.04f, 0.05f, 2.4f}, kCloth);
    // Centres at 0.07, 0.17 and 0.27 with boards 0.09 thick leave a gap of 0.01 between them, so
    // the stack reads as separate boards.
    for (int i = 0; i < 3; ++i)
        b.Box({-0.3f, 0.07f + 0.1f * static_cast<float>(i), 0.3f}, {1.3f, 0.09f, 0.28f}, kPlank);
    Log(mesh, {0.45f, 0.14f, -0.45f}, 1.1f, 0.13f, 30, 202);
    Log(mesh, {0.55f, 0.14f, -0.15f}, 1.0f, 0.12f, 25, 203);
    // A little flag on one stake.
    b.Triangle({1.2f, 0.95f, 1.2f}, {1.2f, 0.7f, 1.2f}, {1.55f, 0.82f, 1.2f}, {0.95f, 0.8f, 0.2f, 1});
    // The same triangle with its first two corners swapped, which faces the other way and gives
    // the flat flag a second side. Move both together.
    b.Triangle({1.2f, 0.7f, 1.2f}, {1.2f, 0.95f, 1.2f}, {1.55f, 0.82f, 1.2f}, {0.95f, 0.8f, 0.2f, 1});
    // This staff runs from 0.7 to 1.0, carrying on from the top of the corner stake.
    b.Box({1.2f, 0.85f, 1.2f}, {0.04f, 0.3f, 0.04f}, kPlankDark);
    return mesh;
}

MeshData TrainingBase() {
    MeshData mesh;
    MeshBuilder b(mesh, 211);
    b.FaceJitter(0.05f);
    b.Box({0, 0.08f, 0}, {3.0f, 0.16f, 3.0f}, kPlank);  // the yard's floor
    // A fence around three sides.
    for (int i = 0; i <= 6; ++i) {
        // Seven posts a side, from -1.4 to 1.4 in steps of about 0.47. There is no row at z = 1.4,
        // which leaves the yard open at the front. The posts start at 0.15, just under the floor's
        // top at 0.16, so no gap shows beneath them.
        const float t = -1.4f + 2.8f * static_cast<float>(i) / 6.0f;
        b.Box({t, 0.45f, -1.4f}, {0.1f, 0.6f, 0.1f}, kPlankDark);
        b.Box({-1.4f, 0.45f, t}, {0.1f, 0.6f, 0.1f}, kPlankDark);
        b.Box({1.4f, 0.45f, t}, {0.1f, 0.6f, 0.1f}, kPlankDark);
    }
    b.Box({0, 0.62f, -1.4f}, {2.9f, 0.08f, 0.06f}, kPlank);
    b.Box({-1.4f, 0.62f, 0}, {0.06f, 0.08f, 2.9f}, kPlank);
    b.Box({1.4f, 0.62f, 0}, {0.06f, 0.08f, 2.9f}, kPlank);
    // The training dummy: a post, a cross bar and a straw body with a head.
    b.Box({0.3f, 0.9f, 0.2f}, {0.12f, 1.5f, 0.12f}, kPlankDark);
    b.Box({0.3f, 1.35f, 0.2f}, {1.1f, 0.1f, 0.1f}, kPlankDark);
    // The straw reaches from 0.75 to 1.55; the head below, centred at 1.75 with radius 0.22, dips
    // to about 1.53 and so joins it.
    b.Frustum({0.3f, 0.75f, 0.2f}, 0.3f, 0.24f, 0.8f, 8, kThatch, kThatch);
    b.Rock({0.3f, 1.75f, 0.2f}, 0.22f, 0, 0.1f, {1, 1, 1}, kCloth);
    b.Box({0.3f, 1.1f, 0.36f}, {0.34f, 0.06f, 0.04f}, palette::kMarker);  // a painted target
    // A rack of practice swords at the back.
    b.Box({-0.8f, 0.55f, -1.0f}, {0.9f, 0.08f, 0.12f}, kPlankDark);
    b.Box({-0.8f, 1.0f, -1.0f}, {0.9f, 0.08f, 0.12f}, kPlankDark);
    for (float x : {-1.1f, -0.8f, -0.5f}) b.Box({x, 0.85f, -0.95f}, {0.06f, 0.9f, 0.04f}, palette::kSteel);
    // A banner pole with the base's flag.
    b.Box({1.1f, 1.4f, -1.1f}, {0.08f, 2.5f, 0.08f}, kPlankDark);
    b.Quad({1.14f, 2.55f, -1.1f}, {1.14f, 2.0f, -1.1f}, {1.8f, 2.1f, -1.1f}, {1.8f, 2.5f, -1.1f},
           palette::kTunic);
    // The banner's other side: the same four corners in reverse order. Its edge at x = 1.14 is the
    // pole's surface (1.1 plus half of 0.08), so the pole and both quads have to move together.
    b.Quad({1.8f, 2.5f, -1.1f}, {1.8f, 2.1f, -1.1f}, {1.14f, 2.0f, -1.1f}, {1.14f, 2.55f, -1.1f},
           palette::kTunic);
    return mesh;
}

MeshData WoodMine() {
    MeshData mesh;
    MeshBuilder b(mesh, 221);
    b.FaceJitter(0.05f);
    b.Box({0, 0.05f, 0}, {2.8f, 0.1f, 2.4f}, palette::kEarth);
    for (float x : {-1.2f, 1.2f}) {
        for (float z : {-1.0f, 1.0f}) b.Box({x, 1.0f, z}, {0.16f, 2.0f, 0.16f}, kPlankDark);
    }
    // The roof starts at 2.0, exactly where the corner posts end, and overhangs their outer faces
    // by 0.17 on all sides.
    GableRoof(b, {0, 2.0f, 0}, 2.9f, 2.5f, 0.9f, kRoof, kRoofDark);
    // The stock under the roof: a stack of logs.
    for (int row = 0; row < 3; ++row) {
        for (int i = 0; i < 4 - row; ++i) {
            // Rows hold 4, 3 and 2 logs. Each row starts half a spacing further in, so its logs
            // lie over the hollows of the row beneath: the second row's first log is at -0.39,
            // midway between -0.55 and -0.23.
            const float x = -0.55f + 0.32f * static_cast<float>(i) + 0.16f * static_cast<float>(row);
            Log(mesh, {x, 0.22f + 0.27f * static_cast<float>(row), -0.3f}, 1.5f, 0.14f, 90,
                230 + static_cast<std::uint32_t>(row * 4 + i));
        }
    }
    // A chopping block with an axe in it.
    b.Frustum({0.8f, 0.1f, 0.8f}, 0.28f, 0.26f, 0.45f, 8, palette::kBark, palette::kFreshWood);
    // The block's top is at 0.1 + 0.45 = 0.55. The handle begins at 0.445 and the blade at 0.48,
    // so both are sunk into the wood.
    b.Box({0.8f, 0.72f, 0.8f}, {0.05f, 0.55f, 0.05f}, kPlankDark);
    b.Box({0.8f, 0.57f, 0.86f}, {0.04f, 0.18f, 0.2f}, palette::kSteel);
    return mesh;
}

MeshData StoneMine() {
    MeshData mesh;
    MeshBuilder b(mesh, 241);
    b.FaceJitter(0.08f);
    b.Rock({0, 0.9f, -0.5f}, 1.45f, 1, 0.18f, {1.2f, 0.75f, 0.9f}, palette::kStone);
    b.Rock({-1.0f, 0.4f, 0.3f}, 0.6f, 0, 0.2f, {1, 0.8f, 1}, palette::kStoneLight);
    // The quarry's opening, framed in timber.
    b.Box({0, 0.6f, 0.72f}, {0.9f, 1.2f, 0.1f}, kCave);
    // The opening is a dark box and not a hole. The frame stands in front of it, and the beam
    // starts at 1.28, slightly below the post tops at 1.3, so the joints close.
    b.Box({-0.5f, 0.65f, 0.8f}, {0.14f, 1.3f, 0.14f}, kPlankDark);
    b.Box({0.5f, 0.65f, 0.8f}, {0.14f, 1.3f, 0.14f}, kPlankDark);
    b.Box({0, 1.35f, 0.8f}, {1.2f, 0.14f, 0.16f}, kPlankDark);
    // A cart of cut stone in front.
    b.Box({0.9f, 0.42f, 1.2f}, {0.7f, 0.36f, 0.5f}, kPlank);
    for (float z : {0.98f, 1.42f}) {
        b.Frustum({0.65f, 0.18f, z}, 0.16f, 0.16f, 0.05f, 8, kIron, kIron);
        b.Frustum({1.15f, 0.18f, z}, 0.16f, 0.16f, 0.05f, 8, kIron, kIron);
    }
    b.Box({0.8f, 0.68f, 1.15f}, {0.24f, 0.18f, 0.22f}, palette::kStoneLight);
    b.Box({1.05f, 0.66f, 1.25f}, {0.22f, 0.16f, 0.2f}, palette::kStone);
    return mesh;
}

// Bronze, silver and gold mines share this shape and seed; only the colour of the veins and the
// heap differs.
MeshData OreMine(vec4 ore) {
    MeshData mesh;
    MeshBuilder b(mesh, 251);
    b.FaceJitter(0.08f);
    b.Rock({0, 1.0f, -0.4f}, 1.5f, 1, 0.2f, {1.1f, 0.8f, 1.0f}, {0.45f, 0.43f, 0.46f, 1});
    b.Box({0, 0.65f, 0.9f}, {1.0f, 1.3f, 0.1f}, kCave);
    b.Box({-0.55f, 0.7f, 0.98f}, {0.16f, 1.4f, 0.16f}, kPlankDark);
    b.Box({0.55f, 0.7f, 0.98f}, {0.16f, 1.4f, 0.16f}, kPlankDark);
    b.Box({0, 1.45f, 0.98f}, {1.3f, 0.16f, 0.18f}, kPlankDark);
    // Veins of ore breaking through the rock, and a heap at the door.
    const vec3 spots[] = {{-0.9f, 1.3f, 0.3f}, {0.8f, 1.6f, 0.1f}, {0.2f, 2.1f, -0.2f}, {-0.4f, 1.9f, 0.45f}};
    // A top radius of 0 turns the frustum into a spike, here four-sided and 0.4 tall.
    for (const vec3& spot : spots) b.Frustum(spot, 0.16f, 0.0f, 0.4f, 4, ore, ore);
    // The remainder and quotient by 2 lay the four lumps out as a 2 by 2 grid: x is 0.9 or 1.08, z
    // is 1.2 or 1.35.
    for (int i = 0; i < 4; ++i)
        b.Rock({0.9f + 0.18f * static_cast<float>(i % 2), 0.12f, 1.2f + 0.15f * static_cast<float>(i / 2)},
               0.14f, 0, 0.2f, {1, 0.8f, 1}, ore);
    return mesh;
}

// Builds the stones, bed and logs for both the lit and the burnt-out fire. The fire itself is the
// separate Flames model, so a burning campfire needs the two together.
MeshData Campfire(bool burning) {
    MeshData mesh;
    MeshBuilder b(mesh, burning ? 261u : 262u);
    b.FaceJitter(0.06f);
    StoneRing(b, 0.55f, 8, 0.16f);
    b.Disc({0, 0.02f, 0}, 0.45f, 10, burning ? kCharcoal : kAsh, kCharcoal);
    for (int i = 0; i < 4; ++i) {
        MeshData log;
        MeshBuilder l(log, 263 + static_cast<std::uint32_t>(i));
        l.FaceJitter(0.06f);
        l.Frustum({0, 0, 0}, 0.07f, 0.05f, 0.75f, 6, burning ? palette::kBark : kCharcoal, kCharcoal);
        // Leaning in towards the middle.
        const float yaw = 90.0f * static_cast<float>(i) + 20.0f;
        // Read backwards for the effect on a log: it is tilted about its foot, moved 0.32 out
        // along x, then swung round the centre, which puts the four at 20, 110, 200 and 290
        // degrees. The tilt leans towards the middle: at 50 degrees the 0.75 long log ends about
        // 0.5 up, at 80 degrees only about 0.15, as if collapsed.
        glm::mat4 m = glm::rotate(glm::mat4(1.0f), glm::radians(yaw), vec3(0, 1, 0));
        m = glm::translate(m, vec3(0.32f, 0.02f, 0));
        m = glm::rotate(m, glm::radians(burning ? 50.0f : 80.0f), vec3(0, 0, 1));
        mesh.Append(log, m);
    }
    return mesh;
}

MeshData Flames() {
    MeshData mesh;
    MeshBuilder b(mesh, 271);
    b.Frustum({0, 0.1f, 0}, 0.3f, 0.0f, 0.8f, 6, kFlame, kFlame);
    b.Frustum({0.12f, 0.1f, 0.08f}, 0.16f, 0.0f, 0.55f, 5, kFlame, kFlame);
    b.Frustum({-0.1f, 0.1f, -0.1f}, 0.15f, 0.0f, 0.5f, 5, kFlame, kFlame);
    b.Frustum({0, 0.12f, 0}, 0.16f, 0.0f, 0.5f, 5, kFlameCore, kFlameCore);
    return mesh;
}

// Spans a river 4 m wide along z, with a bank's step at either end; as wide as the crossing.
MeshData Bridge() {
    MeshData mesh;
    MeshBuilder b(mesh, 291);
    b.FaceJitter(0.06f);
    for (int i = 0; i < 15; ++i) {
        // Fifteen planks run from -2.8 to 2.8; a pitch of 0.4 with planks 0.34 deep leaves gaps of
        // 0.06.
        const float z = -2.8f + 0.4f * static_cast<float>(i);
        // Half a sine wave arches the deck: plank centres are at 0.18 at both ends and 0.30 at the
        // middle plank, i = 7. The 14 is the last index, so it must change with the plank count.
        b.Box({0, 0.18f + 0.12f * std::sin(static_cast<float>(i) / 14.0f * std::numbers::pi_v<float>), z},
              {3.8f, 0.08f, 0.34f}, i % 2 ? kPlank : kPlankDark);
    }
    for (float x : {-1.85f, 1.85f}) {
        for (float z : {-2.8f, -0.9f, 0.9f, 2.8f}) b.Box({x, 0.55f, z}, {0.14f, 0.9f, 0.14f}, kPlankDark);
        b.Box({x, 0.92f, 0}, {0.09f, 0.09f, 5.8f}, kPlank);
    }
    return mesh;
}

MeshData BridgeBroken() {
    MeshData mesh;
    MeshBuilder b(mesh, 301);
    b.FaceJitter(0.06f);
    // What is left at either bank.
    for (float side : {-1.0f, 1.0f}) {
        // These stumps stand where the whole bridge has its end posts, at x = 1.85 and z = 2.8
        // either way, so the two models line up when one replaces the other.
        for (float x : {-1.85f, 1.85f}) b.Box({x, 0.35f, side * 2.8f}, {0.14f, 0.5f, 0.14f}, kPlankDark);
        // Multiplying the x offset by side shifts the planks opposite ways on the two banks, and
        // the shorter second plank makes the broken edge ragged.
        b.Box({0.3f * side, 0.16f, side * 2.6f}, {3.0f, 0.08f, 0.34f}, kPlank);
        b.Box({-0.2f * side, 0.14f, side * 2.2f}, {2.2f, 0.08f, 0.34f}, kPlankDark);
    }
    // One loose plank between the banks, turned 25 degrees and tipped 8.
    TurnedBox(mesh, {0.3f, 0.05f, -0.3f}, {2.2f, 0.07f, 0.3f}, kPlankDark, 25, 8, 302);
    return mesh;
}

MeshData BridgeGate() {
    MeshData mesh;
    MeshBuilder b(mesh, 311);
    b.FaceJitter(0.06f);
    // Sharpened stakes across the way, leaning towards the far side.
    for (int i = 0; i < 9; ++i) {
        // Nine stakes from -2.2 to 2.2, a wider row than the bridge's 3.8 deck.
        const float x = -2.2f + 0.55f * static_cast<float>(i);
        MeshData stake;
        MeshBuilder s(stake, 312 + static_cast<std::uint32_t>(i));
        s.FaceJitter(0.06f);
        s.Frustum({0, 0, 0}, 0.13f, 0.11f, 1.1f, 6, palette::kBark, palette::kFreshWood);
        // The point starts at the shaft's top height with the shaft's top radius, 0.11, so the two
        // join without a step; the tip is at 1.4. Change the shaft and this line has to follow.
        s.Frustum({0, 1.1f, 0}, 0.11f, 0.0f, 0.3f, 6, palette::kFreshWood, palette::kFreshWood);
        // The stake is tilted before it is moved, so it leans about its own foot. Minus 20 degrees
        // about x carries the top towards -z, by about 0.48 at the tip.
        mesh.Append(stake, glm::rotate(glm::translate(glm::mat4(1.0f), vec3(x, 0, 0)), glm::radians(-20.0f),
                                       vec3(1, 0, 0)));
    }
    b.Box({0, 0.45f, 0.1f}, {5.0f, 0.12f, 0.12f}, kPlankDark);
    return mesh;
}

// A small house; what sits at its door tells it apart.
MeshData House(int kind) {
    MeshData mesh;
    MeshBuilder b(mesh, 321 + static_cast<std::uint32_t>(kind));
    b.FaceJitter(0.05f);
    b.Box({0, 0.85f, -0.2f}, {2.4f, 1.7f, 2.0f}, kWall);
    b.Box({0, 0.1f, -0.2f}, {2.5f, 0.2f, 2.1f}, palette::kStone);
    // The roof sits on the wall's top at 1.7. Kind 2 gets no object at its door; its thatch is
    // what marks it.
    GableRoof(b, {0, 1.7f, -0.2f}, 2.8f, 2.4f, 1.0f, kind == 2 ? kThatch : kRoof, kRoofDark);
    // The wall's front is at z = -0.2 + 1.0 = 0.8. Door and window reach 0.83, standing slightly
    // proud so that their faces do not share the wall's plane and flicker.
    b.Box({0, 0.6f, 0.81f}, {0.6f, 1.0f, 0.04f}, kPlankDark);  // door
    b.Box({-0.75f, 1.05f, 0.81f}, {0.45f, 0.4f, 0.04f}, palette::kGlow);
    if (kind == 0) {
        // Merge: an anvil on a block.
        b.Box({1.0f, 0.25f, 1.3f}, {0.4f, 0.5f, 0.4f}, palette::kBark);
        b.Box({1.0f, 0.6f, 1.3f}, {0.6f, 0.2f, 0.3f}, kIron);
    } else if (kind == 1) {
        // Chests: a chest with a golden lock.
        b.Box({1.0f, 0.25f, 1.3f}, {0.8f, 0.5f, 0.5f}, kPlank);
        b.Box({1.0f, 0.55f, 1.3f}, {0.82f, 0.12f, 0.52f}, kPlankDark);
        b.Box({1.0f, 0.4f, 1.56f}, {0.12f, 0.14f, 0.03f}, palette::kBuckle);
    }
    return mesh;
}

}  // namespace

// A model without a case here yields an empty optional, so callers must check before using the
// mesh. Because of the default, a newly added model that lacks a case gets no compiler warning for
// an unhandled enum value.
std::optional<MeshData> BuildingModels::Build(Model model) {
    switch (model) {
        case Model::BuildSite:
            return BuildSite();
        case Model::TrainingBase:
            return TrainingBase();
        case Model::WoodMine:
            return WoodMine();
        case Model::StoneMine:
            return StoneMine();
        case Model::BronzeMine:
            return OreMine({0.85f, 0.52f, 0.25f, 1});
        case Model::SilverMine:
            return OreMine({0.85f, 0.88f, 0.95f, 1});
        case Model::GoldMine:
            return OreMine({1.0f, 0.82f, 0.25f, 1});
        case Model::Campfire:
            return Campfire(true);
        case Model::CampfireAsh:
            return Campfire(false);
        case Model::Flames:
            return Flames();
        case Model::Bridge:
            return Bridge();
        case Model::BridgeBroken:
            return BridgeBroken();
        case Model::BridgeGate:
            return BridgeGate();
        case Model::MergeHouse:
            return House(0);
        case Model::ChestHouse:
            return House(1);
        case Model::House:
            return House(2);
        default:
            return std::nullopt;
    }
}

}  // namespace zorvic::client
