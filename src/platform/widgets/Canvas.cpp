/*
 * Places a canvas in the world or on the screen. AnchorTo and AnchorAt each set one anchor source
 * and clear the other, and AnchorPosition and AnchorRotation read back whichever is set.
 * ScreenRectOf works in canvas units through ScreenScale, then converts its result to pixels.
 */
#include "platform/widgets/Canvas.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace zorvic::platform {

void Canvas::AnchorTo(Transform& transform, Vector3 offset) {
    renderMode = RenderMode::World;
    anchor_ = &transform;
    anchorAlive_ = transform.GetSceneObject().lifetime.Watch();
    offset_ = offset;
    fixedPosition_.reset();
}

void Canvas::AnchorAt(Vector3 worldPosition) {
    renderMode = RenderMode::World;
    anchor_ = nullptr;
    anchorAlive_ = {};
    fixedPosition_ = worldPosition;
}

std::optional<Vector3> Canvas::AnchorPosition() const {
    if (fixedPosition_) return fixedPosition_;
    // The liveness test comes before the pointer is used, since anchor_ keeps its value when the
    // object goes. The offset is added along world axes, so turning the object does not swing it
    // around.
    if (anchor_ && anchorAlive_.Alive()) return anchor_->Position() + offset_;
    return std::nullopt;
}

Quaternion Canvas::AnchorRotation() const {
    if (anchor_ && anchorAlive_.Alive()) return anchor_->Rotation();
    return Quaternion{1, 0, 0, 0};
}

float Canvas::ScreenScale(Vector2 screen) const {
    const Vector2 reference = glm::max(referenceResolution, Vector2(1.0f));
    const float byWidth = std::log2(std::max(screen.x, 1.0f) / reference.x);
    const float byHeight = std::log2(std::max(screen.y, 1.0f) / reference.y);
    // Averaging the logarithms gives the geometric mean of the two ratios: a 2160x1920 screen on a
    // 1080x1920 reference has logs 1 and 0, so the scale is 2^0.5, about 1.41.
    return std::exp2((byWidth + byHeight) * 0.5f);
}

bool Canvas::ScreenRectOf(const Widget& widget, Vector2 screen, Vector2& min, Vector2& max) const {
    // The way down from the canvas, kept on the stack: widget trees are shallow.
    constexpr std::size_t kDeepest = 32;
    std::array<const Widget*, kDeepest> path{};
    std::size_t depth = 0;
    const Widget* at = &widget;
    for (; at && at != this; at = at->Parent()) {
        if (depth == kDeepest) return false;
        path[depth++] = at;
    }
    if (at != this) return false;
    const float scale = ScreenScale(screen);
    min = Vector2(0);
    max = screen / scale;
    const Widget* parent = this;
    // path runs from the widget upwards, so popping its end walks down. The walk stops at a parent
    // that arranges its own children, leaving that parent's rectangle as the answer.
    while (depth > 0 && parent->layout.children == ChildLayout::None) {
        const Widget* child = path[--depth];
        child->rect.Within(min, max, min, max);
        parent = child;
    }
    min *= scale;
    max *= scale;
    return true;
}

}  // namespace zorvic::platform
