// MeshBuilder: adds low-poly shapes to a MeshData. Faces are flat-shaded and
// wound counter-clockwise seen from outside; `faceJitter` varies each face's
// brightness a little (deterministically) for the faceted look.
#pragma once

#include <cstdint>

#include "client/MeshData.h"

namespace zorvic::client {

class MeshBuilder {
public:
    explicit MeshBuilder(MeshData& mesh, std::uint32_t seed = 1) : mesh_(mesh), seed_(seed) {}

    // Brightness of each face varies by up to +-amount (0 = none).
    MeshBuilder& FaceJitter(float amount) {
        faceJitter_ = amount;
        return *this;
    }

    void Triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec4 color);
    // A flat face whose colour blends between its corners.
    void Triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec4 colorA, glm::vec4 colorB,
                  glm::vec4 colorC);
    void Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec4 color);
    void Box(glm::vec3 center, glm::vec3 size, glm::vec4 color);
    // A frustum standing on baseCenter along +y, with caps; topRadius 0 gives a cone.
    void Frustum(glm::vec3 baseCenter, float bottomRadius, float topRadius, float height, int sides,
                 glm::vec4 sideColor, glm::vec4 capColor);
    // An icosahedron (subdivided `detail` times) with its corners pushed in or out
    // by up to `roughness` of the radius, scaled by `squash` per axis.
    void Rock(glm::vec3 center, float radius, int detail, float roughness, glm::vec3 squash, glm::vec4 color);
    // A flat disc facing up, coloured from the centre to the rim (smooth, for
    // shadows and markers).
    void Disc(glm::vec3 center, float radius, int segments, glm::vec4 centerColor, glm::vec4 rimColor);
    // A flat ring facing up.
    void Ring(glm::vec3 center, float innerRadius, float outerRadius, int segments, glm::vec4 color);

    // Deterministic value in [0, 1) from the builder's seed and a counter.
    float NextNoise();

private:
    glm::vec4 Shade(glm::vec4 color);

    MeshData& mesh_;
    std::uint32_t seed_;
    std::uint32_t counter_ = 0;
    float faceJitter_ = 0.0f;
};

}  // namespace zorvic::client
