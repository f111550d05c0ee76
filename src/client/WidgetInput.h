// WidgetInput: the pointer and keyboard on the game's widgets, hit-tested
// against the placements of the frame the player saw (topmost first). A press
// on a usable control captures it; releasing on it clicks a button or toggle,
// focuses an input field; dragging moves a slider. A press on any picture of a
// screen canvas that takes input is used up too, so it does not also steer
// the hero; world views let presses through except on their controls.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "client/WidgetLayout.h"

namespace zorvic::client {

class WidgetInput {
public:
    // Takes the frame's placements and hands back the previous ones, so the
    // next frame can lay out into their storage.
    std::vector<PlacedWidget> SetPlacements(std::vector<PlacedWidget> placed) {
        placed_.swap(placed);
        return placed;
    }

    // True when the press landed on the interface (the world does not get it).
    bool PointerDown(std::int64_t pointer, glm::vec2 at);
    void PointerMove(std::int64_t pointer, glm::vec2 at);
    void PointerUp(std::int64_t pointer, glm::vec2 at);
    // Focus lost: the held press ends without a click (its release may never come).
    void Release();

    // Typed text, backspace and enter go to the focused input field.
    void Type(std::string_view characters);
    void Backspace();
    void Enter();
    bool Typing() const;

    // For the drawing: what the pointer is over and what it holds.
    const platform::Widget* Hovered() const { return hovered_.Alive() ? hoveredWidget_ : nullptr; }
    const platform::Widget* Pressed() const {
        return pressed_ && pressed_->alive.Alive() ? pressed_->widget : nullptr;
    }
    const platform::Widget* Focused() const {
        return focus_ && focus_->alive.Alive() ? focus_->widget : nullptr;
    }

private:
    struct Held {
        platform::Widget* widget;
        platform::LifetimeWatch alive;
        PlacedWidget placement;
    };
    // The topmost placement under the point that takes the pointer, if any.
    const PlacedWidget* HitTest(glm::vec2 at) const;
    void DragSlider(glm::vec2 at);
    void EndEdit();

    std::vector<PlacedWidget> placed_;
    std::optional<std::int64_t> pointer_;
    std::optional<Held> pressed_;
    std::optional<Held> focus_;
    platform::Widget* hoveredWidget_ = nullptr;
    platform::LifetimeWatch hovered_;
};

}  // namespace zorvic::client
