#include "client/JoystickInput.h"

#include <algorithm>

namespace zorvic::client {

namespace {

glm::vec2 ClampLength(glm::vec2 v) {
    const float length = glm::length(v);
    return length > 1.0f ? v / length : v;
}

}  // namespace

void JoystickInput::PointerDown(std::int64_t pointer, glm::vec2 at) {
    if (pointer_) return;
    pointer_ = pointer;
    origin_ = current_ = at;
}

void JoystickInput::PointerMove(std::int64_t pointer, glm::vec2 at) {
    if (pointer_ && *pointer_ == pointer) current_ = at;
}

void JoystickInput::PointerUp(std::int64_t pointer) {
    if (pointer_ && *pointer_ == pointer) pointer_.reset();
}

void JoystickInput::Key(Direction direction, bool down) {
    int& count = keys_[static_cast<int>(direction)];
    count = std::clamp(count + (down ? 1 : -1), 0, 2);
}

void JoystickInput::Release() {
    pointer_.reset();
    for (int& key : keys_) key = 0;
    stick_ = glm::vec2(0.0f);
}

glm::vec2 JoystickInput::Axes() const {
    if (pointer_) {
        const glm::vec2 d = (current_ - origin_) / kDragRadius;
        return ClampLength({d.x, -d.y});
    }
    const float length = glm::length(stick_);
    if (length > kDeadZone) {
        // Rescale so the stick starts from zero at the dead zone's edge.
        const float scaled = std::min((length - kDeadZone) / (1.0f - kDeadZone), 1.0f);
        const glm::vec2 direction = stick_ / length;
        return {direction.x * scaled, -direction.y * scaled};
    }
    auto held = [&](Direction d) { return keys_[static_cast<int>(d)] > 0 ? 1.0f : 0.0f; };
    return ClampLength(
        {held(Direction::Right) - held(Direction::Left), held(Direction::Up) - held(Direction::Down)});
}

std::optional<JoystickInput::Drag> JoystickInput::ActiveDrag() const {
    if (!pointer_) return std::nullopt;
    const glm::vec2 axes = Axes();
    return Drag{origin_, origin_ + glm::vec2(axes.x, -axes.y) * kDragRadius};
}

}  // namespace zorvic::client
