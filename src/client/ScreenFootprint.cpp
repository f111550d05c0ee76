/*
 * Projects a model's bounding box into the picture and decides whether it hides another. Of builds
 * a footprint from the eight corners of one box, Add merges several into one target, and Covers is
 * asked of the candidate with that target as its argument. Depths and rectangles depend on the
 * camera, so footprints can be compared only when they were made with the same view and
 * projection.
 */
#include "client/ScreenFootprint.h"

#include <algorithm>

namespace zorvic::client {

namespace {

constexpr float kOutlineInset = 0.2f;  // of the target box's size, each side
constexpr float kShins = 0.3f;         // of the target's height

}  // namespace

ScreenFootprint ScreenFootprint::Of(const Bounds& local, const glm::mat4& world,
                                    const glm::mat4& viewProjection) {
    ScreenFootprint footprint;
    const glm::mat4 toClip = viewProjection * world;
    int behind = 0;
    for (int corner = 0; corner < 8; ++corner) {
        // The three low bits pick min or max for each axis: corner 5 (binary 101) takes max x, min
        // y and max z.
        const glm::vec3 p((corner & 1) ? local.max.x : local.min.x, (corner & 2) ? local.max.y : local.min.y,
                          (corner & 4) ? local.max.z : local.min.z);
        const glm::vec4 clip = toClip * glm::vec4(p, 1.0f);
        const float height = (world * glm::vec4(p, 1.0f)).y;
        // In a perspective projection w is the depth along the view.
        const float depth = clip.w;
        if (footprint.empty) {
            footprint.nearDepth = footprint.farDepth = depth;
            footprint.bottom = footprint.top = height;
        } else {
            footprint.nearDepth = std::min(footprint.nearDepth, depth);
            footprint.farDepth = std::max(footprint.farDepth, depth);
            footprint.bottom = std::min(footprint.bottom, height);
            footprint.top = std::max(footprint.top, height);
        }
        footprint.empty = false;
        // Dividing by a w near or below zero would fling the point away or mirror it, so such a
        // corner adds only its depth and height.
        if (depth <= 1e-4f) {
            ++behind;
            continue;
        }
        const glm::vec2 ndc = glm::vec2(clip) / depth;
        footprint.min = glm::min(footprint.min, ndc);
        footprint.max = glm::max(footprint.max, ndc);
    }
    if (behind == 8) return ScreenFootprint{};  // wholly behind: nowhere in the picture
    if (behind > 0) {
        footprint.min = glm::vec2(-1e9f);
        footprint.max = glm::vec2(1e9f);
    }
    return footprint;
}

void ScreenFootprint::Add(const ScreenFootprint& other) {
    if (other.empty) return;
    if (empty) {
        *this = other;
        return;
    }
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
    nearDepth = std::min(nearDepth, other.nearDepth);
    farDepth = std::max(farDepth, other.farDepth);
    bottom = std::min(bottom, other.bottom);
    top = std::max(top, other.top);
}

// For a target 0 to 2 high and 9 to 11 deep, the model must rise above 0.6 and have its nearest
// corner closer than 10.
bool ScreenFootprint::Covers(const ScreenFootprint& target) const {
    if (empty || target.empty) return false;
    const glm::vec2 inset = (target.max - target.min) * kOutlineInset;
    const glm::vec2 outlineMin = target.min + inset, outlineMax = target.max - inset;
    const bool overlaps =
        min.x < outlineMax.x && max.x > outlineMin.x && min.y < outlineMax.y && max.y > outlineMin.y;
    const bool tallEnough = top > target.bottom + (target.top - target.bottom) * kShins;
    return overlaps && tallEnough && nearDepth < (target.nearDepth + target.farDepth) * 0.5f;
}

}  // namespace zorvic::client
