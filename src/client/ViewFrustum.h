// ViewFrustum: the six planes of a view-projection matrix, so the world view
// can skip what lies wholly outside the picture before the GPU sees it.
#pragma once

#include <array>

#include <glm/glm.hpp>

namespace zorvic::client {

class ViewFrustum {
public:
    explicit ViewFrustum(const glm::mat4& viewProjection);

    // Conservative: true unless the shape is certainly outside.
    bool SphereVisible(glm::vec3 center, float radius) const;
    bool BoxVisible(glm::vec3 min, glm::vec3 max) const;

private:
    std::array<glm::vec4, 6> planes_;  // xyz the inward normal, w the offset
};

}  // namespace zorvic::client
