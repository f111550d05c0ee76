/*
 * Paints the heads-up display into an ImGui draw list: wallet rows at the top right and the level
 * and health panel at the top left. Draw takes ready-made strings and fill shares from the HudView
 * and keeps no state. Later calls cover earlier ones, so backgrounds go in before icons, bars and
 * text. Sizes are in screen units, and text is measured with the same font and size it is drawn
 * with, or it would sit off its place.
 */
#include "client/HudDrawer.h"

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

constexpr glm::vec4 kPanel{0.08f, 0.09f, 0.12f, 0.72f};
constexpr glm::vec4 kTrack{0.02f, 0.02f, 0.03f, 0.9f};

void Icon(const DrawContext& c, std::string_view name, glm::vec2 at, float size) {
    const IconRegion region = c.icons->Find(name);
    // ImGui passes the texture handle through untouched, so the GL name is widened to an integer
    // of pointer size first.
    const auto texture = reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(c.icons->Texture()));
    c.list->AddImage(texture, Im(at), Im(at + glm::vec2(size)), Im(region.uv0), Im(region.uv1));
}

void Text(const DrawContext& c, ImFont* font, float size, glm::vec2 at, const std::string& text,
          glm::vec4 color) {
    // The dark copy, one unit right and down, goes first so that the text lies over its own
    // shadow.
    c.list->AddText(font, size, ImVec2(at.x + 1, at.y + 1), U32({0, 0, 0, 0.7f}), text.c_str());
    c.list->AddText(font, size, Im(at), U32(color), text.c_str());
}

void Bar(const DrawContext& c, glm::vec2 min, glm::vec2 max, float fill, glm::vec4 color) {
    c.list->AddRectFilled(Im(min), Im(max), U32(kTrack), 5.0f);
    // Clamping keeps the fill inside its track: 1.2 draws a full bar, and zero or less leaves the
    // bare track.
    const float f = std::clamp(fill, 0.0f, 1.0f);
    if (f > 0.0f) c.list->AddRectFilled(Im(min), Im({min.x + (max.x - min.x) * f, max.y}), U32(color), 5.0f);
}

}  // namespace

Rect HudDrawer::WalletRect(glm::vec2 screen, std::size_t entries) {
    const glm::vec2 min(screen.x - kMargin - kWalletWidth, kMargin);
    // Each entry's height includes the gap below its row; no entries give a rectangle of no
    // height.
    return {min, min + glm::vec2(kWalletWidth, kWalletRowHeight * static_cast<float>(entries))};
}

Rect HudDrawer::HeroPanelRect(glm::vec2) {
    // Fixed to the top left corner, so the screen's size plays no part.
    return {{kMargin, kMargin}, {kMargin + 290.0f, kMargin + 92.0f}};
}

void HudDrawer::Draw(const DrawContext& c, const HudView& hud) {
    const float font = c.baseFontSize;
    // Wallet.
    const Rect wallet = WalletRect(c.screen, hud.wallet.size());
    for (std::size_t i = 0; i < hud.wallet.size(); ++i) {
        const glm::vec2 rowMin = wallet.min + glm::vec2(0.0f, kWalletRowHeight * static_cast<float>(i));
        // The 5 units taken off are the gap between rows.
        const glm::vec2 rowMax = rowMin + glm::vec2(kWalletWidth, kWalletRowHeight - 5.0f);
        c.list->AddRectFilled(Im(rowMin), Im(rowMax), U32(kPanel), 9.0f);
        // With the 2 units above it, this size leaves 2 below as well: the row is 5 short of the
        // full height, the icon 9.
        const float icon = kWalletRowHeight - 9.0f;
        Icon(c, hud.wallet[i].resource, rowMin + glm::vec2(4.0f, 2.0f), icon);
        // The huge width limit and zero wrap width measure the amount as one line; its width then
        // sets the text's left end so that it finishes 10 units from the row's right side.
        const ImVec2 size = c.font->CalcTextSizeA(font * 1.1f, 1e9f, 0.0f, hud.wallet[i].amount.c_str());
        Text(c, c.font, font * 1.1f,
             {rowMax.x - 10.0f - size.x, rowMin.y + (rowMax.y - rowMin.y - size.y) * 0.5f},
             hud.wallet[i].amount, {1, 1, 1, 1});
    }

    // The panel's background is drawn only if at least one of its two parts will fill it.
    if (!hud.levelView && !hud.heroBar) return;
    const Rect panel = HeroPanelRect(c.screen);
    c.list->AddRectFilled(Im(panel.min), Im(panel.max), U32(kPanel), 10.0f);
    const glm::vec2 origin = panel.min + glm::vec2(10.0f, 8.0f);
    if (hud.levelView) {
        // Level: a star with the number on it, the experience bar beside it.
        const float star = 40.0f;
        Icon(c, "Level", origin, star);
        const ImVec2 levelSize = c.bigFont->CalcTextSizeA(font * 1.05f, 1e9f, 0.0f, hud.level.c_str());
        Text(c, c.bigFont, font * 1.05f,
             {origin.x + (star - levelSize.x) * 0.5f, origin.y + (star - levelSize.y) * 0.5f + 2.0f},
             hud.level, {0.25f, 0.15f, 0.02f, 1.0f});
        // The bar's middle, 12 + 9 = 21 below the origin, lies close to the star's at 20.
        const glm::vec2 barMin = origin + glm::vec2(star + 8.0f, 12.0f);
        const glm::vec2 barMax(panel.max.x - 10.0f, barMin.y + 18.0f);
        Bar(c, barMin, barMax, hud.experienceFill, {0.36f, 0.62f, 1.0f, 1.0f});
        const ImVec2 expSize = c.font->CalcTextSizeA(font * 0.85f, 1e9f, 0.0f, hud.experience.c_str());
        Text(c, c.font, font * 0.85f,
             {(barMin.x + barMax.x - expSize.x) * 0.5f, (barMin.y + barMax.y - expSize.y) * 0.5f},
             hud.experience, {1, 1, 1, 1});
    }
    if (hud.heroBar) {
        const float heart = 30.0f;
        // The heart's centre is 5 + 15 = 20 across, right under the star's. Its place is fixed, so
        // it stays in the lower half when the level part is hidden.
        const glm::vec2 at = origin + glm::vec2(5.0f, 46.0f);
        Icon(c, "Heart", at, heart);
        const glm::vec2 barMin = at + glm::vec2(heart + 11.0f, 6.0f);
        const glm::vec2 barMax(panel.max.x - 10.0f, barMin.y + 20.0f);
        Bar(c, barMin, barMax, hud.heroHealth, {0.9f, 0.22f, 0.22f, 1.0f});
        const ImVec2 size = c.font->CalcTextSizeA(font * 0.9f, 1e9f, 0.0f, hud.heroHealthText.c_str());
        Text(c, c.font, font * 0.9f,
             {(barMin.x + barMax.x - size.x) * 0.5f, (barMin.y + barMax.y - size.y) * 0.5f},
             hud.heroHealthText, {1, 1, 1, 1});
    }
}

}  // namespace zorvic::client
