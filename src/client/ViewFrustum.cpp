#include "client/ViewFrustum.h"

namespace zorvic::client {

ViewFrustum::ViewFrustum(const glm::mat4& m) {
    // A point is inside when -w <= x, y, z <= w in clip space; each bound is a
    // plane made of the matrix's rows.
    const glm::vec4 x(m[0][0], m[1][0], m[2][0], m[3][0]);
    const glm::vec4 y(m[0][1], m[1][1], m[2][1], m[3][1]);
    const glm::vec4 z(m[0][2], m[1][2], m[2][2], m[3][2]);
    const glm::vec4 w(m[0][3], m[1][3], m[2][3], m[3][3]);
    planes_ = {w + x, w - x, w + y, w - y, w + z, w - z};
    for (glm::vec4& plane : planes_) {
        const float length = glm::length(glm::vec3(plane));
        if (length > 0.0f) plane /= length;
    }
}

bool ViewFrustum::SphereVisible(glm::vec3 center, float radius) const {
    for (const glm::vec4& plane : planes_) {
        if (glm::dot(glm::vec3(plane), center) + plane.w < -radius) return false;
    }
    return true;
}

bool ViewFrustum::BoxVisible(glm::vec3 min, glm::vec3 max) const {
    for (const glm::vec4& plane : planes_) {
        // The corner furthest along the plane's normal.
        const glm::vec3 corner(plane.x >= 0.0f ? max.x : min.x, plane.y >= 0.0f ? max.y : min.y,
                               plane.z >= 0.0f ? max.z : min.z);
        if (glm::dot(glm::vec3(plane), corner) + plane.w < 0.0f) return false;
    }
    return true;
}

}  // namespace zorvic::client
