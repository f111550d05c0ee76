// GroundMesh: the terrain under the world, a flat grid of faceted triangles
// coloured from smooth noise: two grass tones, bare earth and sand, plus earth
// patches the scene asks for (around respawn points, say).
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "client/MeshData.h"

namespace zorvic::client {

struct GroundPatch {
    glm::vec2 center{0.0f};  // x, z
    float radius = 1.0f;
};

struct GroundDescription {
    glm::vec2 min{-60.0f};  // x, z
    glm::vec2 max{60.0f};
    float cellSize = 1.25f;
    unsigned seed = 7;
    std::vector<GroundPatch> earthPatches;
};

class GroundMesh {
public:
    static MeshData Build(const GroundDescription& ground);
    // The colour the ground has at (x, z), before face shading; tests and the
    // minimap-free HUD use it to know what the world looks like there.
    static glm::vec4 ColorAt(const GroundDescription& ground, glm::vec2 point);
};

}  // namespace zorvic::client
