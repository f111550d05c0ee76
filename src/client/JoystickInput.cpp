/*
 * Keeps the state of one drag, four direction counters and a gamepad stick, and works out the axes
 * from them on request. The event methods only change that state; Axes and ActiveDrag only read
 * it.
 */
#include "client/JoystickInput.h"

#include <algorithm>

namespace zorvic::client {

namespace {

glm::vec2 ClampLength(glm::vec2 v) {
    const float length = glm::length(v);
    return length > 1.0f ? v / length : v;
}

// Zero inside the dead zone, then from 0 at its edge to 1 at `full`, in the
// offset's direction.
glm::vec2 BeyondDeadZone(glm::vec2 offset, float deadZone, float full) {
    const float length = glm::length(offset);
    // Also keeps a zero length away from the division below.
    if (length <= deadZone) return glm::vec2(0.0f);
    // With a dead zone of 10 and full at 70, a drag of 40 gives 30 / 60 = 0.5.
    const float scaled = std::min((length - deadZone) / (full - deadZone), 1.0f);
    return offset / length * scaled;
}

}  // namespace

void JoystickInput::PointerDown(std::int64_t pointer, glm::vec2 at) {
    // A second pointer is ignored until the first is let go.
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
    // The floor of 0 absorbs a key-up that arrives after Release has cleared the counts.
    count = std::clamp(count + (down ? 1 : -1), 0, 2);
}

void JoystickInput::Release() {
    pointer_.reset();
    for (int& key : keys_) key = 0;
    stick_ = glm::vec2(0.0f);
}

glm::vec2 JoystickInput::Axes() const {
    if (pointer_) {
        const glm::vec2 d = BeyondDeadZone(current_ - origin_, kDragDeadZone, kDragRadius);
        // Screen y points down, the axis up.
        return {d.x, -d.y};
    }
    if (glm::length(stick_) > kDeadZone) {
        const glm::vec2 d = BeyondDeadZone(stick_, kDeadZone, 1.0f);
        return {d.x, -d.y};
    }
    auto held = [&](Direction d) { return keys_[static_cast<int>(d)] > 0 ? 1.0f : 0.0f; };
    // Right and Up together give (1, 1), shortened to about (0.71, 0.71), so diagonals are no
    // faster.
    return ClampLength(
        {held(Direction::Right) - held(Direction::Left), held(Direction::Up) - held(Direction::Down)});
}

std::optional<JoystickInput::Drag> JoystickInput::ActiveDrag() const {
    if (!pointer_ || glm::length(current_ - origin_) <= kDragDeadZone) return std::nullopt;
    const glm::vec2 offset = current_ - origin_;
    const float length = glm::length(offset);
    return Drag{origin_, origin_ + offset / length * std::min(length, kDragRadius)};
}

}  // namespace zorvic::client
