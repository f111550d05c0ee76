/*
 * Draws the text in a filled box centred near the top edge, sized by measuring the wrapped text
 * first.
 */
#include "client/WarningBanner.h"

#include <imgui.h>

#include <algorithm>

#include "client/FontSet.h"

namespace zorvic::client {

void WarningBanner::Draw(const DrawContext& context, const std::string& text) {
    if (text.empty() || !context.list) return;
    constexpr float kPoints = 15.0f;
    constexpr float kMargin = 10.0f;
    ImFont* font = context.fonts ? context.fonts->Pick(kPoints, true) : ImGui::GetFont();
    // Narrow enough to leave the HUD's corner panels in view.
    const float wrap = std::max(100.0f, std::min(context.screen.x * 0.55f, context.screen.x - 6 * kMargin));
    // Measured with the same font, size and wrap width as AddText below, or the box would not fit
    // the text. A screen 1000 wide wraps at 550, one 100 wide at the floor of 100.
    const ImVec2 size = font->CalcTextSizeA(kPoints, wrap, wrap, text.c_str());
    const ImVec2 min((context.screen.x - size.x) / 2 - kMargin, kMargin);
    const ImVec2 max(min.x + size.x + 2 * kMargin, min.y + size.y + 2 * kMargin);
    context.list->AddRectFilled(min, max, IM_COL32(150, 24, 24, 235), 6.0f);
    context.list->AddText(font, kPoints, ImVec2(min.x + kMargin, min.y + kMargin), IM_COL32(255, 255, 255, 255),
                          text.c_str(), nullptr, wrap);
}

}  // namespace zorvic::client
