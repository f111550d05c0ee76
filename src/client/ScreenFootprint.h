// ScreenFootprint: where a model's bounding box lands in the picture (a
// rectangle in normalised device coordinates) and how far from the camera it
// reaches (view depth, nearest and farthest). The world view fades every model
// whose footprint covers the hero's outline from in front of it, so the hero
// is never lost in a canopy, whether the tree stands on the sight line,
// beside the hero or just behind it.
#pragma once

#include <glm/glm.hpp>

#include "client/MeshData.h"

namespace zorvic::client {

struct ScreenFootprint {
    glm::vec2 min{1.0f};
    glm::vec2 max{-1.0f};
    float nearDepth = 0.0f;
    float farDepth = 0.0f;
    float bottom = 0.0f;  // world heights of the box
    float top = 0.0f;
    bool empty = true;

    // The box of a model (its local bounds under its world matrix). A box that
    // reaches behind the camera covers the whole picture from the camera on;
    // one wholly behind it is empty.
    static ScreenFootprint Of(const Bounds& local, const glm::mat4& world, const glm::mat4& viewProjection);

    // Grows to hold another (the hero is the union of its parts).
    void Add(const ScreenFootprint& other);

    // Whether this model, drawn, hides part of the target: the rectangles
    // overlap (the target's outline a little inside its box, which is looser
    // than its silhouette), some of the model is nearer than the target's
    // middle, and it stands higher than the target's shins (a stump or a
    // flat pad before the hero's feet hides nothing that matters).
    bool Covers(const ScreenFootprint& target) const;
};

}  // namespace zorvic::client
