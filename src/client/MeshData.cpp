/*
 * Measures a mesh and merges one mesh into another, placing the copy by a matrix and renumbering
 * its indices.
 */
#include "client/MeshData.h"

#include <algorithm>

namespace zorvic::client {

Bounds MeshData::ComputeBounds() const {
    if (vertices.empty()) return {};
    Bounds bounds{vertices.front().position, vertices.front().position};
    for (const Vertex& v : vertices) {
        bounds.min = glm::min(bounds.min, v.position);
        bounds.max = glm::max(bounds.max, v.position);
    }
    return bounds;
}

void MeshData::Append(const MeshData& other, const glm::mat4& transform) {
    // Taken before any vertex is added: with 10 vertices already here, other's index 2 becomes 12.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    // The inverse transpose keeps normals perpendicular to their faces even when transform scales
    // unevenly.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    vertices.reserve(vertices.size() + other.vertices.size());
    for (Vertex v : other.vertices) {
        v.position = glm::vec3(transform * glm::vec4(v.position, 1.0f));
        const glm::vec3 n = normalMatrix * v.normal;
        const float length = glm::length(n);
        // A normal of length zero has no direction to normalise, so it becomes straight up.
        v.normal = length > 0.0f ? n / length : glm::vec3(0.0f, 1.0f, 0.0f);
        vertices.push_back(v);
    }
    indices.reserve(indices.size() + other.indices.size());
    for (std::uint32_t index : other.indices) indices.push_back(base + index);
}

}  // namespace zorvic::client
