// IconStyle: the house style every painted icon shares: the outline ink, the
// shine, colour helpers and the outlined, softly shaded fill.
#pragma once

#include <cmath>
#include <numbers>
#include <vector>

#include <glm/glm.hpp>

#include "client/IconCanvas.h"

namespace zorvic::client::icon_style {

inline constexpr glm::vec4 kInk{0.12f, 0.10f, 0.10f, 0.85f};
inline constexpr glm::vec4 kShine{1.0f, 1.0f, 1.0f, 0.55f};

constexpr glm::vec4 Rgb(int r, int g, int b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
}
inline glm::vec4 Lighter(glm::vec4 c, float t) {
    return glm::vec4(glm::mix(glm::vec3(c), glm::vec3(1.0f), t), c.a);
}
inline glm::vec4 Darker(glm::vec4 c, float t) {
    return glm::vec4(glm::vec3(c) * (1.0f - t), c.a);
}

// The corners of a star of `points` points (y down: the first points up, `turn` radians on).
inline std::vector<glm::vec2> Star(glm::vec2 center, float outer, float inner, int points, float turn = 0.0f) {
    constexpr float kPi = std::numbers::pi_v<float>;
    std::vector<glm::vec2> v;
    for (int i = 0; i < points * 2; ++i) {
        const float angle = turn - kPi / 2 + kPi * static_cast<float>(i) / static_cast<float>(points);
        v.push_back(center + glm::vec2(std::cos(angle), std::sin(angle)) * (i % 2 == 0 ? outer : inner));
    }
    return v;
}

// Fill with a dark outline and a soft vertical gradient.
inline void Solid(IconCanvas& c, const IconCanvas::Shape& shape, glm::vec4 color, float outline = 0.045f) {
    c.Outline(shape, outline * static_cast<float>(c.Size()), kInk);
    c.Fill(shape, color, 0.3f);
}

}  // namespace zorvic::client::icon_style
