// GroundMesh: the terrain under the world, a flat grid of faceted triangles
// coloured from smooth noise: two grass tones, bare earth and sand, plus earth
// patches the scene asks for (around respawn points, say). The triangles can be
// grouped into square tiles, so the view draws only the tiles it sees.
#pragma once

#include <cstdint>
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

struct GroundTile {
    Bounds bounds;  // of its triangles
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

class GroundMesh {
public:
    static MeshData Build(const GroundDescription& ground);
    // Reorders the mesh's index list so the triangles of each square tile
    // (`tileSize` units a side in x and z) form one run; the tiles come in
    // that order, row by row. The triangles themselves stay as they are.
    static std::vector<GroundTile> GroupIntoTiles(MeshData& mesh, float tileSize);
    // The colour the ground has at (x, z), before face shading (each cell's
    // triangles take it at their middle).
    static glm::vec4 ColorAt(const GroundDescription& ground, glm::vec2 point);
};

}  // namespace zorvic::client
