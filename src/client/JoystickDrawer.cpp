#include "client/JoystickDrawer.h"

#include <imgui.h>

namespace zorvic::client {

void JoystickDrawer::Draw(const DrawContext& c, const JoystickInput& input) {
    const auto drag = input.ActiveDrag();
    if (!drag) return;
    const ImVec2 origin(drag->origin.x, drag->origin.y), knob(drag->knob.x, drag->knob.y);
    c.list->AddCircleFilled(origin, JoystickInput::kDragRadius + 8.0f, IM_COL32(0, 0, 0, 60), 40);
    c.list->AddCircle(origin, JoystickInput::kDragRadius + 8.0f, IM_COL32(255, 255, 255, 120), 40, 3.0f);
    c.list->AddCircleFilled(knob, 28.0f, IM_COL32(255, 255, 255, 150), 28);
    c.list->AddCircle(knob, 28.0f, IM_COL32(40, 40, 40, 160), 28, 2.0f);
}

}  // namespace zorvic::client
