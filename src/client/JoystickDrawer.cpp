/*
 * Paints the stick from the drag that JoystickInput reports, and nothing when there is none.
 */
#include "client/JoystickDrawer.h"

#include <imgui.h>

#include "client/WidgetTheme.h"

namespace zorvic::client {

void JoystickDrawer::Draw(const DrawContext& c, const JoystickInput& input) {
    const auto drag = input.ActiveDrag();
    if (!drag) return;
    const ImVec2 origin(drag->origin.x, drag->origin.y), knob(drag->knob.x, drag->knob.y);
    auto col = [](glm::u8vec4 c) { return IM_COL32(c.r, c.g, c.b, c.a); };
    // The base is 8 points wider than the drag radius, so the knob's centre, at most 70 points
    // out, stays inside the ring.
    c.list->AddCircleFilled(origin, JoystickInput::kDragRadius + 8.0f, col(theme::kStickBase), 40);
    c.list->AddCircle(origin, JoystickInput::kDragRadius + 8.0f, col(theme::kStickRing), 40, 3.0f);
    c.list->AddCircleFilled(knob, 28.0f, col(theme::kStickKnob), 28);
    c.list->AddCircle(knob, 28.0f, col(theme::kStickKnobEdge), 28, 2.0f);
}

}  // namespace zorvic::client
