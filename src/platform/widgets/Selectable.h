// Selectable: the base of controls the player can use (buttons, toggles,
// sliders, input fields). A control reacts only while it is interactable,
// active in the hierarchy, and the canvas groups above it allow interaction
// and take input.
#pragma once

#include "platform/widgets/Widget.h"

namespace zorvic::platform {

class Selectable : public Widget {
public:
    using Widget::Widget;

    bool interactable = true;

    bool IsInteractable() const { return interactable && ActiveInHierarchy() && GroupsAllowInteraction(); }
    // Whether a pointer on it reaches it (and it can react).
    bool AcceptsPointer() const { return IsInteractable() && GroupsBlockInput(); }
};

}  // namespace zorvic::platform
