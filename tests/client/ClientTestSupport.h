// Small helpers the client's tests share: the screen the camera and widget tests
// lay out on, how much of an icon is painted, and how often a model is drawn.
#pragma once

#include <algorithm>

#include <glm/glm.hpp>

#include "client/IconCanvas.h"
#include "client/WorldScene.h"

namespace zorvic::client::test_support {

inline constexpr glm::vec2 kScreen(1280, 720);

// The side of the icons the painter tests paint.
inline constexpr int kIconSize = 48;

// The share of an icon's pixels that are mostly opaque.
inline float Coverage(const IconCanvas& icon) {
    int opaque = 0;
    for (int y = 0; y < icon.Size(); ++y) {
        for (int x = 0; x < icon.Size(); ++x) opaque += icon.At(x, y).a > 0.5f;
    }
    return static_cast<float>(opaque) / static_cast<float>(icon.Size() * icon.Size());
}

inline int Count(const WorldScene& world, Model model) {
    return static_cast<int>(std::count_if(world.items.begin(), world.items.end(),
                                          [model](const DrawItem& item) { return item.model == model; }));
}

}  // namespace zorvic::client::test_support
