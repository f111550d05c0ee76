#include "platform/widgets/Canvas.h"

#include <algorithm>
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
    return std::exp2((byWidth + byHeight) * 0.5f);
}

}  // namespace zorvic::platform
