/*
 * Appends shapes to the caller's mesh as vertices and triangle indices. Most shapes are broken
 * down into Triangle and Quad, which work out the face normal and the brightness change; Disc
 * writes its vertices directly. Faces don't share vertices, except within a quad or a disc, which
 * keeps the edges hard. The noise comes from the seed and a running counter, so the same calls in
 * the same order give the same mesh, while an added call can shift the noise of those after it.
 */
#include "client/MeshBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>
#include <vector>

namespace zorvic::client {

namespace {

// Mixes the bits so that neighbouring inputs give unrelated results; it relies on unsigned
// overflow wrapping round.
std::uint32_t Hash(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

// The index the next vertex will get, so it has to be read before the face's vertices are added.
std::uint32_t Index(const MeshData& mesh) {
    return static_cast<std::uint32_t>(mesh.vertices.size());
}

}  // namespace

float MeshBuilder::NextNoise() {
    const std::uint32_t h = Hash(seed_ * 0x9e3779b9U + counter_++);
    // Keeps the top 24 bits, which a float holds exactly, so the result can't round up to 1.
    return static_cast<float>(h >> 8) / static_cast<float>(1U << 24);
}

glm::vec4 MeshBuilder::Shade(glm::vec4 color) {
    // Without jitter no noise is drawn, so the counter stays where it is.
    if (faceJitter_ <= 0.0f) return color;
    // Noise 0 to 1 becomes -1 to 1; with a jitter of 0.1 the factor lies between 0.9 and 1.1.
    const float factor = 1.0f + (NextNoise() * 2.0f - 1.0f) * faceJitter_;
    return glm::vec4(glm::clamp(glm::vec3(color) * factor, 0.0f, 1.0f), color.a);
}

void MeshBuilder::Triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec4 color) {
    Triangle(a, b, c, color, color, color);
}

void MeshBuilder::Triangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec4 colorA, glm::vec4 colorB,
                           glm::vec4 colorC) {
    // Corners given counter-clockwise make the normal point at the viewer; swapping two of them
    // would turn the face round.
    glm::vec3 normal = glm::cross(b - a, c - a);
    const float length = glm::length(normal);
    if (length <= 1e-12f) return;  // degenerate: nothing to see
    normal /= length;
    // One brightness change for the whole face keeps it reading as one facet.
    const glm::vec4 probe = Shade(glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
    const float factor = probe.r / 0.5f;
    auto shade = [factor](glm::vec4 c) {
        return glm::vec4(glm::clamp(glm::vec3(c) * factor, 0.0f, 1.0f), c.a);
    };
    const std::uint32_t first = Index(mesh_);
    mesh_.vertices.push_back({a, normal, shade(colorA)});
    mesh_.vertices.push_back({b, normal, shade(colorB)});
    mesh_.vertices.push_back({c, normal, shade(colorC)});
    mesh_.indices.insert(mesh_.indices.end(), {first, first + 1, first + 2});
}

void MeshBuilder::Quad(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, glm::vec4 color) {
    // The normal comes from a, b and c alone, so d must lie in their plane. If those three are in
    // line, the whole quad is left out.
    glm::vec3 normal = glm::cross(b - a, c - a);
    const float length = glm::length(normal);
    if (length <= 1e-12f) return;
    normal /= length;
    const glm::vec4 shaded = Shade(color);
    const std::uint32_t first = Index(mesh_);
    for (glm::vec3 p : {a, b, c, d}) mesh_.vertices.push_back({p, normal, shaded});
    // Two triangles that share the diagonal from a to c.
    mesh_.indices.insert(mesh_.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void MeshBuilder::Box(glm::vec3 center, glm::vec3 size, glm::vec4 color) {
    const glm::vec3 h = size * 0.5f;
    const glm::vec3 c = center;
    // Turns signs of -1 and 1 into a corner of the box. Each face below lists its corners
    // counter-clockwise seen from outside.
    auto p = [&](float x, float y, float z) { return c + glm::vec3(x * h.x, y * h.y, z * h.z); };
    Quad(p(-1, -1, 1), p(1, -1, 1), p(1, 1, 1), p(-1, 1, 1), color);      // +z
    Quad(p(1, -1, -1), p(-1, -1, -1), p(-1, 1, -1), p(1, 1, -1), color);  // -z
    Quad(p(1, -1, 1), p(1, -1, -1), p(1, 1, -1), p(1, 1, 1), color);      // +x
    Quad(p(-1, -1, -1), p(-1, -1, 1), p(-1, 1, 1), p(-1, 1, -1), color);  // -x
    Quad(p(-1, 1, 1), p(1, 1, 1), p(1, 1, -1), p(-1, 1, -1), color);      // +y
    Quad(p(-1, -1, -1), p(1, -1, -1), p(1, -1, 1), p(-1, -1, 1), color);  // -y
}

void MeshBuilder::Frustum(glm::vec3 baseCenter, float bottomRadius, float topRadius, float height, int sides,
                          glm::vec4 sideColor, glm::vec4 capColor) {
    if (sides < 3) sides = 3;
    const glm::vec3 top = baseCenter + glm::vec3(0.0f, height, 0.0f);
    auto ring = [&](glm::vec3 center, float radius, int i) {
        const float angle =
            2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(sides);
        // The minus on z makes the ring run counter-clockwise seen from above, which the winding
        // of the sides and caps depends on.
        return center + glm::vec3(std::cos(angle) * radius, 0.0f, -std::sin(angle) * radius);
    };
    for (int i = 0; i < sides; ++i) {
        const glm::vec3 b0 = ring(baseCenter, bottomRadius, i), b1 = ring(baseCenter, bottomRadius, i + 1);
        const glm::vec3 t0 = ring(top, topRadius, i), t1 = ring(top, topRadius, i + 1);
        // In a cone the upper ring shrinks to one point, so each side is a single triangle and
        // there is no top cap.
        if (topRadius <= 0.0f) {
            Triangle(b0, b1, top, sideColor);
        } else {
            Quad(b0, b1, t1, t0, sideColor);
            Triangle(top, t0, t1, capColor);
        }
        // b1 comes before b0 so that the bottom cap faces down.
        Triangle(baseCenter, b1, b0, capColor);
    }
}

void MeshBuilder::Rock(glm::vec3 center, float radius, int detail, float roughness, glm::vec3 squash,
                       glm::vec4 color) {
    // The golden ratio; with it the twelve corners below form a regular icosahedron.
    const float t = (1.0f + std::sqrt(5.0f)) / 2.0f;
    std::vector<glm::vec3> corners = {{-1, t, 0}, {1, t, 0}, {-1, -t, 0}, {1, -t, 0},
                                      {0, -1, t}, {0, 1, t}, {0, -1, -t}, {0, 1, -t},
                                      {t, 0, -1}, {t, 0, 1}, {-t, 0, -1}, {-t, 0, 1}};
    for (auto& corner : corners) corner = glm::normalize(corner);
    std::vector<std::array<int, 3>> faces = {{0, 11, 5}, {0, 5, 1},  {0, 1, 7},   {0, 7, 10}, {0, 10, 11},
                                             {1, 5, 9},  {5, 11, 4}, {11, 10, 2}, {10, 7, 6}, {7, 1, 8},
                                             {3, 9, 4},  {3, 4, 2},  {3, 2, 6},   {3, 6, 8},  {3, 8, 9},
                                             {4, 9, 5},  {2, 4, 11}, {6, 2, 10},  {8, 6, 7},  {9, 8, 1}};
    // Each level splits every face into four: 20 faces become 80, then 320.
    for (int level = 0; level < detail; ++level) {
        std::map<std::pair<int, int>, int> midpoints;
        auto midpoint = [&](int a, int b) {
            // Two faces meet at an edge and name its ends in opposite order. Sorting the pair lets
            // both find the same midpoint, so no duplicate corner can open a crack later.
            const auto key = std::minmax(a, b);
            if (auto found = midpoints.find(key); found != midpoints.end()) return found->second;
            // Normalizing lifts the midpoint from the flat edge onto the unit sphere.
            corners.push_back(glm::normalize(corners[a] + corners[b]));
            const int index = static_cast<int>(corners.size()) - 1;
            midpoints.emplace(key, index);
            return index;
        };
        std::vector<std::array<int, 3>> finer;
        for (const auto& f : faces) {
            const int ab = midpoint(f[0], f[1]), bc = midpoint(f[1], f[2]), ca = midpoint(f[2], f[0]);
            // Three corner triangles and the middle one, all wound like the face they replace.
            finer.push_back({f[0], ab, ca});
            finer.push_back({f[1], bc, ab});
            finer.push_back({f[2], ca, bc});
            finer.push_back({ab, bc, ca});
        }
        faces = std::move(finer);
    }
    // Shared corners move together, so the surface stays closed.
    for (auto& corner : corners) {
        // A roughness of 0.2 moves a corner to between 0.8 and 1.2 of the radius. This waits until
        // the splitting is done, which needs corners on the unit sphere.
        const float push = 1.0f + (NextNoise() * 2.0f - 1.0f) * roughness;
        corner = center + corner * radius * push * squash;
    }
    for (const auto& f : faces) Triangle(corners[f[0]], corners[f[1]], corners[f[2]], color);
}

void MeshBuilder::Disc(glm::vec3 center, float radius, int segments, glm::vec4 centerColor,
                       glm::vec4 rimColor) {
    if (segments < 3) segments = 3;
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    const std::uint32_t first = Index(mesh_);
    // The segments share their vertices, so the colour blends smoothly from centre to rim. Shade
    // is not used, so face jitter has no effect here.
    mesh_.vertices.push_back({center, up, centerColor});
    for (int i = 0; i < segments; ++i) {
        const float angle =
            2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        mesh_.vertices.push_back(
            {center + glm::vec3(std::cos(angle) * radius, 0.0f, -std::sin(angle) * radius), up, rimColor});
    }
    for (int i = 0; i < segments; ++i) {
        const auto a = first + 1 + static_cast<std::uint32_t>(i);
        // The modulo joins the last segment to the first rim vertex: with 3 segments, i = 2 leads
        // back to 0.
        const auto b = first + 1 + static_cast<std::uint32_t>((i + 1) % segments);
        mesh_.indices.insert(mesh_.indices.end(), {first, a, b});
    }
}

void MeshBuilder::Ring(glm::vec3 center, float innerRadius, float outerRadius, int segments,
                       glm::vec4 color) {
    if (segments < 3) segments = 3;
    for (int i = 0; i < segments; ++i) {
        auto at = [&](float radius, int k) {
            const float angle =
                2.0f * std::numbers::pi_v<float> * static_cast<float>(k) / static_cast<float>(segments);
            return center + glm::vec3(std::cos(angle) * radius, 0.0f, -std::sin(angle) * radius);
        };
        // Going from the inner edge to the outer and then onward makes the normal point up. Each
        // segment is its own quad, so jitter varies them one by one.
        Quad(at(innerRadius, i), at(outerRadius, i), at(outerRadius, i + 1), at(innerRadius, i + 1), color);
    }
}

}  // namespace zorvic::client
