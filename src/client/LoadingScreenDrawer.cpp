/*
 * Covers the screen with a gradient, then places the title, bar and label by fractions of the
 * screen size, each centred across it.
 */
#include "client/LoadingScreenDrawer.h"

#include <imgui.h>

#include <algorithm>

namespace zorvic::client {

namespace {
ImU32 U32(glm::vec4 c) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a));
}
}  // namespace

void LoadingScreenDrawer::Draw(const DrawContext& c, const LoadingView& loading) {
    if (!loading.visible) return;
    const glm::vec2 s = c.screen;
    // The colours go clockwise from the upper left corner: two lighter ones on top, two darker
    // below.
    c.list->AddRectFilledMultiColor(ImVec2(0, 0), ImVec2(s.x, s.y), U32({0.10f, 0.20f, 0.16f, 1}),
                                    U32({0.10f, 0.20f, 0.16f, 1}), U32({0.04f, 0.08f, 0.07f, 1}),
                                    U32({0.04f, 0.08f, 0.07f, 1}));
    const char* title = "ZORVIC";
    const float titleSize = c.baseFontSize * 3.2f;
    const ImVec2 titleExtent = c.bigFont->CalcTextSizeA(titleSize, 1e9f, 0.0f, title);
    // Text is placed by its top left corner, so taking off its height puts its bottom at 38% of
    // the screen.
    c.list->AddText(c.bigFont, titleSize, ImVec2((s.x - titleExtent.x) * 0.5f, s.y * 0.38f - titleExtent.y),
                    U32({0.95f, 0.85f, 0.45f, 1}), title);

    // A screen 800 wide gives a bar of 480; from about 934 on it stays at 560.
    const float width = std::min(s.x * 0.6f, 560.0f), height = 22.0f;
    const ImVec2 min((s.x - width) * 0.5f, s.y * 0.62f), max(min.x + width, min.y + height);
    c.list->AddRectFilled(ImVec2(min.x - 3, min.y - 3), ImVec2(max.x + 3, max.y + 3), U32({0, 0, 0, 0.6f}),
                          8.0f);
    // Keeps the bar inside its frame whatever progress is reported.
    const float fill = std::clamp(loading.fill, 0.0f, 1.0f);
    if (fill > 0.0f) {
        c.list->AddRectFilled(min, ImVec2(min.x + width * fill, max.y), U32({0.45f, 0.8f, 0.35f, 1}), 6.0f);
    }
    const ImVec2 labelExtent = c.font->CalcTextSizeA(c.baseFontSize, 1e9f, 0.0f, loading.label.c_str());
    c.list->AddText(c.font, c.baseFontSize, ImVec2((s.x - labelExtent.x) * 0.5f, max.y + 10.0f),
                    U32({1, 1, 1, 0.9f}), loading.label.c_str());
}

}  // namespace zorvic::client
