/*
 * Rasterises signed distance functions into an RGBA byte buffer with soft edges. The shape makers
 * scale unit-square figures to pixels and return closures, which the static combiners merge; Fill
 * samples the result at each pixel and passes the coverage to Blend. Later fills lie over earlier
 * ones, so the order of calls decides what shows.
 */
#include "client/IconCanvas.h"

#include <algorithm>
#include <cmath>

namespace zorvic::client {

IconCanvas::IconCanvas(int size)
    : size_(std::max(size, 1)), pixels_(static_cast<std::size_t>(size_) * size_ * 4, 0) {}

glm::vec4 IconCanvas::At(int x, int y) const {
    // No bounds check: x and y must lie in 0..size - 1.
    const std::size_t i = (static_cast<std::size_t>(y) * size_ + x) * 4;
    return glm::vec4(pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]) / 255.0f;
}

// Source-over blending with colour not premultiplied by alpha. Dividing by outA keeps edges from
// darkening: half-covered white on an empty pixel stays white with alpha 0.5.
void IconCanvas::Blend(int x, int y, glm::vec4 color, float coverage) {
    const float a = std::clamp(color.a * coverage, 0.0f, 1.0f);
    if (a <= 0.0f) return;
    const glm::vec4 dst = At(x, y);
    const float outA = a + dst.a * (1.0f - a);
    const glm::vec3 outRgb =
        outA > 0.0f ? (glm::vec3(color) * a + glm::vec3(dst) * dst.a * (1.0f - a)) / outA : glm::vec3(0.0f);
    const std::size_t i = (static_cast<std::size_t>(y) * size_ + x) * 4;
    pixels_[i] = static_cast<std::uint8_t>(std::lround(std::clamp(outRgb.r, 0.0f, 1.0f) * 255.0f));
    pixels_[i + 1] = static_cast<std::uint8_t>(std::lround(std::clamp(outRgb.g, 0.0f, 1.0f) * 255.0f));
    pixels_[i + 2] = static_cast<std::uint8_t>(std::lround(std::clamp(outRgb.b, 0.0f, 1.0f) * 255.0f));
    pixels_[i + 3] = static_cast<std::uint8_t>(std::lround(std::clamp(outA, 0.0f, 1.0f) * 255.0f));
}

void IconCanvas::Fill(const Shape& shape, glm::vec4 color, float gradient) {
    for (int y = 0; y < size_; ++y) {
        // With gradient 0.2 on a 64-pixel canvas, row 32 is shaded by 1 - 0.2 * 0.5 = 0.9. Alpha
        // is left alone.
        const float shade = 1.0f - gradient * (static_cast<float>(y) / static_cast<float>(size_));
        const glm::vec4 rowColor(glm::vec3(color) * shade, color.a);
        for (int x = 0; x < size_; ++x) {
            const float d = shape({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
            // The edge is a one-pixel ramp: distance -0.5 gives full coverage, 0 gives half and
            // 0.5 gives none.
            const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (coverage > 0.0f) Blend(x, y, rowColor, coverage);
        }
    }
}

// `width` is in pixels, unlike the unit-square sizes of the shapes. Subtracting it from the
// distance moves the edge outwards.
void IconCanvas::Outline(const Shape& shape, float width, glm::vec4 color) {
    Fill([shape, width](glm::vec2 p) { return shape(p) - width; }, color);
}

IconCanvas::Shape IconCanvas::Circle(glm::vec2 center, float radius) const {
    const float s = static_cast<float>(size_);
    return [c = center * s, r = radius * s](glm::vec2 p) { return glm::length(p - c) - r; };
}

IconCanvas::Shape IconCanvas::Box(glm::vec2 center, glm::vec2 halfSize, float rounding) const {
    const float s = static_cast<float>(size_);
    return [c = center * s, h = halfSize * s, r = rounding * s](glm::vec2 p) {
        // The straight sides are pulled in by the radius and the final `- r` pushes them out
        // again, so rounding doesn't enlarge the box.
        const glm::vec2 q = glm::abs(p - c) - h + glm::vec2(r);
        return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
    };
}

IconCanvas::Shape IconCanvas::Capsule(glm::vec2 a, glm::vec2 b, float radius) const {
    const float s = static_cast<float>(size_);
    return [a = a * s, b = b * s, r = radius * s](glm::vec2 p) {
        const glm::vec2 pa = p - a, ba = b - a;
        // Clamping to the segment makes the round ends. The 1e-6 floor avoids dividing by zero
        // when a equals b, which then gives a circle.
        const float h = std::clamp(glm::dot(pa, ba) / std::max(glm::dot(ba, ba), 1e-6f), 0.0f, 1.0f);
        return glm::length(pa - ba * h) - r;
    };
}

// Needs at least one point, because v[0] is read at once. The outline closes itself: j starts at
// the last point.
IconCanvas::Shape IconCanvas::Polygon(std::vector<glm::vec2> points) const {
    const float s = static_cast<float>(size_);
    for (auto& point : points) point *= s;
    return [v = std::move(points)](glm::vec2 p) {
        // Distance to the outline, signed by the even-odd rule.
        float d = glm::dot(p - v[0], p - v[0]);
        float sign = 1.0f;
        for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
            const glm::vec2 e = v[j] - v[i], w = p - v[i];
            const glm::vec2 b =
                w - e * std::clamp(glm::dot(w, e) / std::max(glm::dot(e, e), 1e-6f), 0.0f, 1.0f);
            d = std::min(d, glm::dot(b, b));
            const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
            // Each edge crossed by a ray from p flips the sign, so an odd number of crossings
            // leaves it negative, inside.
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
        }
        return sign * std::sqrt(d);
    };
}

IconCanvas::Shape IconCanvas::Union(Shape a, Shape b) {
    return [a = std::move(a), b = std::move(b)](glm::vec2 p) { return std::min(a(p), b(p)); };
}

// Inside means inside a and outside b: a = -5, b = -2 gives max(-5, 2) = 2, so the point is cut
// away.
IconCanvas::Shape IconCanvas::Subtract(Shape a, Shape b) {
    return [a = std::move(a), b = std::move(b)](glm::vec2 p) { return std::max(a(p), -b(p)); };
}

IconCanvas::Shape IconCanvas::Intersect(Shape a, Shape b) {
    return [a = std::move(a), b = std::move(b)](glm::vec2 p) { return std::max(a(p), b(p)); };
}

}  // namespace zorvic::client
