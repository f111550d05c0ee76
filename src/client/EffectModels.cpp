/*
 * Builds the small effect meshes in code: Build picks a function by model, and that function fills
 * a fresh mesh through a MeshBuilder and returns it. A model without a case here gives an empty
 * mesh rather than an error.
 */
#include "client/EffectModels.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "client/MeshBuilder.h"

namespace zorvic::client {

namespace {

using glm::vec3;
using glm::vec4;

constexpr vec4 kStar{1.0f, 0.9f, 0.3f, 1.0f};
constexpr vec4 kStarCore{1.0f, 1.0f, 0.8f, 1.0f};
constexpr vec4 kArc{0.75f, 0.9f, 1.0f, 0.95f};
constexpr vec4 kArcGlow{0.45f, 0.7f, 1.0f, 0.35f};

// Five stars round a circle, each a flat four-pointed diamond facing out.
MeshData StunStars() {
    MeshData mesh;
    MeshBuilder b(mesh, 301);
    constexpr int kStars = 5;
    constexpr float kRadius = 0.45f;
    for (int i = 0; i < kStars; ++i) {
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / kStars;
        // Odd stars sit 0.06 higher, so the ring zigzags; with five stars, numbers 4 and 0 are
        // neighbours at the same low height.
        const vec3 c(std::cos(angle) * kRadius, 0.06f * static_cast<float>(i % 2), std::sin(angle) * kRadius);
        // The direction along the circle: at angle 0 the star is at x 0.45 and its side points to
        // +z.
        const vec3 side(-std::sin(angle), 0, std::cos(angle));
        const vec3 up(0, 1, 0);
        constexpr float kLong = 0.14f, kShort = 0.05f;
        for (const float facing : {1.0f, -1.0f}) {
            const vec3 out = vec3(std::cos(angle), 0, std::sin(angle)) * (0.02f * facing);
            // One diamond is long upwards and the other long sideways; crossed, they make the four
            // points.
            b.Quad(c + out + up * kLong, c + out + side * kShort, c + out - up * kLong,
                   c + out - side * kShort, kStar);
            b.Quad(c + out + side * kLong, c + out - up * kShort, c + out - side * kLong,
                   c + out + up * kShort, kStarCore);
        }
    }
    return mesh;
}

MeshData ChainArc() {
    MeshData mesh;
    MeshBuilder b(mesh, 302);
    b.Box({0, 0, 0.5f}, {0.05f, 0.05f, 1.0f}, kArc);
    // The faint glow surrounds the thin core and spans the same z from 0 to 1, so both stretch
    // together.
    b.Box({0, 0, 0.5f}, {0.16f, 0.16f, 1.0f}, kArcGlow);
    return mesh;
}

// An icosahedron: round enough for a flash or a puff, few enough faces that
// a burst of a dozen costs next to nothing.
MeshData Particle() {
    MeshData mesh;
    MeshBuilder b(mesh, 303);
    b.Rock({0, 0, 0}, 0.5f, 0, 0.0f, {1, 1, 1}, {1.0f, 1.0f, 1.0f, 1.0f});
    return mesh;
}

}  // namespace

MeshData EffectModels::Build(Model model) {
    switch (model) {
        case Model::StunStars:
            return StunStars();
        case Model::ChainArc:
            return ChainArc();
        case Model::Particle:
            return Particle();
        default:
            return {};
    }
}

}  // namespace zorvic::client
