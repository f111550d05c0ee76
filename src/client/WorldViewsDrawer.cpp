/*
 * Projects the frame's signs, bars and floating texts to screen points, sorts them together by
 * depth and paints them into one ImGui draw list. Later calls cover earlier ones there, so the
 * order of drawing is the only thing that decides overlap. Signs and bars keep their screen size
 * at any distance; only floating texts are scaled by depth, through TextPixels.
 */
#include "client/WorldViewsDrawer.h"

#include <imgui.h>

#include <algorithm>
#include <cstdint>

#include "client/IconAtlas.h"

namespace zorvic::client {

namespace {

ImU32 U32(glm::vec4 c) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a));
}
ImVec2 Im(glm::vec2 v) {
    return ImVec2(v.x, v.y);
}

void DrawBar(const DrawContext& c, glm::vec2 center, const HealthBarView& bar) {
    const glm::vec2 half(WorldViewsDrawer::kBarWidth * 0.5f, WorldViewsDrawer::kBarHeight * 0.5f);
    const glm::vec2 min = center - half, max = center + half;
    const float fill = std::clamp(bar.fill, 0.0f, 1.0f);
    // Never shorter than the fill, so the pale strip can only show beyond it. With fill 0.4 and
    // trailing 0.7 on the 84-wide bar, colour covers the first 33.6 and the pale strip shows from
    // there to 58.8.
    const float trailing = std::clamp(std::max(bar.trailing, bar.fill), 0.0f, 1.0f);
    // The dark backing reaches 2 past the bar on each side, 88 by 13 in all, and goes first so
    // that the strips land on top of it.
    c.list->AddRectFilled(Im(min - glm::vec2(2)), Im(max + glm::vec2(2)), U32({0.05f, 0.05f, 0.06f, 0.85f}),
                          4.0f);
    if (trailing > 0.0f) {
        c.list->AddRectFilled(Im(min), Im({min.x + (max.x - min.x) * trailing, max.y}),
                              U32({1.0f, 0.93f, 0.75f, 1.0f}), 3.0f);
    }
    if (fill > 0.0f) {
        c.list->AddRectFilled(Im(min), Im({min.x + (max.x - min.x) * fill, max.y}), U32(bar.fillColor), 3.0f);
    }
    const float small = c.baseFontSize * 0.78f;
    if (!bar.hitPoints.empty()) {
        // The huge width limit and zero wrap width keep the text on one line while it is measured
        // for centring.
        const ImVec2 size = c.font->CalcTextSizeA(small, 1e9f, 0.0f, bar.hitPoints.c_str());
        const ImVec2 at(center.x - size.x * 0.5f, center.y - size.y * 0.5f);
        // A dark copy shifted by one goes under the white text, keeping it readable over any fill
        // colour.
        c.list->AddText(c.font, small, ImVec2(at.x + 1, at.y + 1), U32({0, 0, 0, 0.8f}),
                        bar.hitPoints.c_str());
        c.list->AddText(c.font, small, at, U32({1, 1, 1, 1}), bar.hitPoints.c_str());
    }
    if (!bar.loot.empty()) {
        const glm::vec2 size = RichTextDrawer::Measure(bar.loot, c.font, small);
        // Centred on the bar, with its lower edge 3 above the bar's top, so taller text grows
        // upwards and leaves the bar clear.
        RichTextDrawer::Draw(c.list, {center.x - size.x * 0.5f, min.y - size.y - 3.0f}, bar.loot, c.font,
                             small, {1, 1, 1, 1}, 1.0f, *c.icons);
    }
}

void DrawSign(const DrawContext& c, glm::vec2 center, const RefreshSignView& sign) {
    const float size = c.baseFontSize * 0.85f;
    const ImVec2 text = c.font->CalcTextSizeA(size, 1e9f, 0.0f, sign.text.c_str());
    const float icon = size * 1.2f;
    // The 14 is 7 of padding at each end and the 6 is the gap between icon and text; the offsets
    // used for drawing below must match.
    const float width = icon + 6.0f + text.x + 14.0f, height = std::max(icon, text.y) + 8.0f;
    const glm::vec2 min(center.x - width * 0.5f, center.y - height * 0.5f);
    c.list->AddRectFilled(Im(min), Im(min + glm::vec2(width, height)), U32({0.1f, 0.12f, 0.16f, 0.82f}),
                          6.0f);
    const IconRegion clock = c.icons->Find("Clock");
    const auto texture = reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(c.icons->Texture()));
    const glm::vec2 iconAt(min.x + 7.0f, center.y - icon * 0.5f);
    c.list->AddImage(texture, Im(iconAt), Im(iconAt + glm::vec2(icon)), Im(clock.uv0), Im(clock.uv1));
    c.list->AddText(c.font, size, ImVec2(iconAt.x + icon + 6.0f, center.y - text.y * 0.5f),
                    U32({1.0f, 0.9f, 0.55f, 1.0f}), sign.text.c_str());
}

}  // namespace

// Converts a world height to pixels and clamps it to 9..72. Size 10 where a pixel spans 0.05 units
// gives 10 * 0.22 / 0.05 = 44. A pixel span of zero or less avoids the division and ends up at the
// minimum of 9.
float WorldViewsDrawer::TextPixels(const CameraView& camera, float size, float depth, float screenHeight) {
    const float perPixel = camera.UnitsPerPixel(depth, screenHeight);
    const float pixels = perPixel > 0.0f ? size * kWorldUnitsPerFontSize / perPixel : 0.0f;
    return std::clamp(pixels, 9.0f, 72.0f);
}

void WorldViewsDrawer::Draw(const DrawContext& c, const ClientFrame& frame) {
    const CameraView& camera = frame.world.camera;
    // One projected view: kind is 0 for a sign, 1 for a bar and 2 for a floating text, and index
    // points into that kind's own list in the frame.
    struct Placed {
        float depth;
        int kind;
        std::size_t index;
        glm::vec2 at;
    };
    std::vector<Placed> placed;
    placed.reserve(frame.healthBars.size() + frame.floatingTexts.size() + frame.refreshSigns.size());
    auto place = [&](glm::vec3 world, int kind, std::size_t index) {
        // A point the camera gives no screen position for is dropped here and takes no part in
        // sorting or drawing.
        if (auto p = camera.WorldToScreen(world, c.screen))
            placed.push_back({p->depth, kind, index, p->pixel});
    };
    for (std::size_t i = 0; i < frame.refreshSigns.size(); ++i) place(frame.refreshSigns[i].position, 0, i);
    for (std::size_t i = 0; i < frame.healthBars.size(); ++i) place(frame.healthBars[i].anchor, 1, i);
    for (std::size_t i = 0; i < frame.floatingTexts.size(); ++i) place(frame.floatingTexts[i].position, 2, i);
    // Far first; floating numbers stay over bars at the same depth.
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        return a.depth > b.depth + 1e-3f || (std::abs(a.depth - b.depth) <= 1e-3f && a.kind < b.kind);
    });
    for (const Placed& p : placed) {
        switch (p.kind) {
            case 0:
                DrawSign(c, p.at, frame.refreshSigns[p.index]);
                break;
            case 1:
                DrawBar(c, p.at, frame.healthBars[p.index]);
                break;
            default: {
                const FloatingTextView& number = frame.floatingTexts[p.index];
                // The scale applies after the clamp, so a text can still shrink below 9 pixels,
                // down to nothing; a negative scale counts as zero.
                const float pixels =
                    TextPixels(camera, number.size, p.depth, c.screen.y) * std::max(number.scale, 0.0f);
                if (pixels < 1.0f || number.color.a <= 0.0f) break;
                const glm::vec2 size = RichTextDrawer::Measure(number.text, c.bigFont, pixels);
                // The colour is passed opaque and its alpha goes separately as the next-to-last
                // argument.
                RichTextDrawer::Draw(c.list, p.at - size * 0.5f, number.text, c.bigFont, pixels,
                                     glm::vec4(glm::vec3(number.color), 1.0f), number.color.a, *c.icons);
                break;
            }
        }
    }
}

}  // namespace zorvic::client
