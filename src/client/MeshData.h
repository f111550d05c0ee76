// MeshData: a low-poly mesh on the CPU, flat-shaded (every triangle has its own
// three vertices and the face's normal), coloured per vertex. Shapes are added
// through MeshBuilder; the GPU copy is made by GpuMesh.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace zorvic::client {

struct Vertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    glm::vec4 color{1.0f};
};

struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
};

struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    std::size_t TriangleCount() const { return indices.size() / 3; }
    bool Empty() const { return indices.empty(); }
    Bounds ComputeBounds() const;
    // Appends other, moved by transform (normals follow the rotation part).
    void Append(const MeshData& other, const glm::mat4& transform = glm::mat4(1.0f));
};

}  // namespace zorvic::client
