// JoystickInput: turns the player's input into the on-screen joystick's two
// axes in -1..1 (horizontal to the right, vertical up): a drag anywhere on the
// world view with mouse or finger (the stick appears where the drag began,
// once it has gone past a small dead zone, and steers from its edge),
// WASD and the arrow keys, and a gamepad's left stick. A drag wins over the
// gamepad, the gamepad over the keys.
#pragma once

#include <cstdint>
#include <optional>

#include <glm/glm.hpp>

namespace zorvic::client {

enum class Direction { Left, Right, Up, Down };

class JoystickInput {
public:
    static constexpr float kDragRadius = 70.0f;    // points for full deflection
    static constexpr float kDragDeadZone = 10.0f;  // points a drag must go before it steers
    static constexpr float kDeadZone = 0.18f;      // of the gamepad stick's travel

    static constexpr std::int64_t kMouse = -1;

    // Pointers in screen points (y down). Only one drag steers at a time.
    void PointerDown(std::int64_t pointer, glm::vec2 at);
    void PointerMove(std::int64_t pointer, glm::vec2 at);
    void PointerUp(std::int64_t pointer);
    // Keys; both keys of one direction (A and Left) count once each.
    void Key(Direction direction, bool down);
    // The gamepad's left stick, -1..1 with y down as SDL reports it.
    void Stick(glm::vec2 value) { stick_ = value; }
    // A second finger came down (a pinch): the drag stops steering.
    void CancelDrag() { pointer_.reset(); }
    // Focus lost: let go of everything, so the hero does not walk on by itself.
    void Release();

    glm::vec2 Axes() const;

    // The drag's origin and the knob, for drawing the stick: only once the
    // drag steers (a tap or a tremble shows nothing).
    struct Drag {
        glm::vec2 origin;
        glm::vec2 knob;
    };
    std::optional<Drag> ActiveDrag() const;

private:
    std::optional<std::int64_t> pointer_;
    glm::vec2 origin_{0.0f}, current_{0.0f};
    int keys_[4] = {0, 0, 0, 0};
    glm::vec2 stick_{0.0f};
};

}  // namespace zorvic::client
