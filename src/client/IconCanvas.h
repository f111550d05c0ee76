// IconCanvas: a small RGBA canvas that paints anti-aliased shapes given as
// signed distance functions (negative inside, in pixels). The resource icons
// are drawn with it, so they are our own and need no image files.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <glm/glm.hpp>

namespace zorvic::client {

class IconCanvas {
public:
    using Shape = std::function<float(glm::vec2)>;

    explicit IconCanvas(int size);

    int Size() const { return size_; }
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }  // RGBA, rows top to bottom
    glm::vec4 At(int x, int y) const;

    // Fills the shape with a colour; `gradient` darkens towards the bottom by that much.
    void Fill(const Shape& shape, glm::vec4 color, float gradient = 0.0f);
    // Fills the shape grown by `width` (for an outline under a later fill).
    void Outline(const Shape& shape, float width, glm::vec4 color);

    // Shapes, in a 0..1 unit square scaled to the canvas (y down).
    Shape Circle(glm::vec2 center, float radius) const;
    Shape Box(glm::vec2 center, glm::vec2 halfSize, float rounding = 0.0f) const;
    Shape Capsule(glm::vec2 a, glm::vec2 b, float radius) const;
    Shape Polygon(std::vector<glm::vec2> points) const;

    static Shape Union(Shape a, Shape b);
    static Shape Subtract(Shape a, Shape b);
    static Shape Intersect(Shape a, Shape b);

private:
    void Blend(int x, int y, glm::vec4 color, float coverage);

    int size_;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace zorvic::client
