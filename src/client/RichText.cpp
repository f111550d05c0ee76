/*
 * Measures and draws rich text with one shared layout pass, so a measured size matches what is
 * drawn. Layout walks the runs with a pen, splits text at newlines and hands each piece's offset
 * to a callback. Measure passes callbacks that do nothing and keeps the returned extent; Draw
 * passes callbacks that add text and icons to an ImGui draw list.
 */
#include "client/RichText.h"

#include <imgui.h>

#include <algorithm>
#include <cstdint>

#include "client/IconAtlas.h"

namespace zorvic::client {

namespace {

ImU32 ToU32(glm::vec4 c) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a));
}

// Calls piece(kind-specific...) for every laid-out piece of the text.
template <class OnText, class OnSprite>
glm::vec2 Layout(const RichText& text, ImFont* font, float fontSize, OnText onText, OnSprite onSprite) {
    const float icon = fontSize * RichTextDrawer::kIconScale;
    // The line is as tall as the larger of text and icon, and the smaller is centred in it: at
    // size 20 an icon is 23, so text starts 1.5 lower.
    const float lineHeight = std::max(fontSize, icon);
    // The pen carries over from run to run, so a run goes on where the last one stopped. Empty
    // text still measures one line high.
    glm::vec2 pen(0.0f), extent(0.0f, lineHeight);
    for (const RichRun& run : text) {
        if (run.kind == RichRun::Kind::Sprite) {
            onSprite(run, glm::vec2(pen.x, pen.y + (lineHeight - icon) * 0.5f), icon);
            pen.x += icon;
            extent.x = std::max(extent.x, pen.x);
            continue;
        }
        std::size_t start = 0;
        while (start <= run.text.size()) {
            // Without a further newline the piece ends at the text's end. "a\n" gives "a" and then
            // an empty piece, which is not reported but still adds a line of height.
            const std::size_t end = std::min(run.text.find('\n', start), run.text.size());
            if (end > start) {
                const char* begin = run.text.data() + start;
                const char* finish = run.text.data() + end;
                const ImVec2 size = font->CalcTextSizeA(fontSize, 1e9f, 0.0f, begin, finish);
                onText(run, glm::vec2(pen.x, pen.y + (lineHeight - fontSize) * 0.5f), begin, finish);
                pen.x += size.x;
                extent.x = std::max(extent.x, pen.x);
            }
            if (end >= run.text.size()) break;
            pen.x = 0.0f;
            pen.y += lineHeight;
            extent.y = pen.y + lineHeight;
            start = end + 1;
        }
    }
    return extent;
}

}  // namespace

glm::vec2 RichTextDrawer::Measure(const RichText& text, ImFont* font, float fontSize) {
    return Layout(
        text, font, fontSize, [](const RichRun&, glm::vec2, const char*, const char*) {},
        [](const RichRun&, glm::vec2, float) {});
}

void RichTextDrawer::Draw(ImDrawList* list, glm::vec2 origin, const RichText& text, ImFont* font,
                          float fontSize, glm::vec4 color, float alpha, const IconAtlas& icons, bool shadow) {
    const auto texture = reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(icons.Texture()));
    Layout(
        text, font, fontSize,
        [&](const RichRun& run, glm::vec2 at, const char* begin, const char* end) {
            // Faded before the shadow is drawn, so both fade together: an opaque colour at alpha
            // 0.5 gets a shadow of 0.3.
            glm::vec4 c = run.colored ? run.color : color;
            c.a *= alpha;
            const ImVec2 p(origin.x + at.x, origin.y + at.y);
            if (shadow) {
                // At least one pixel, more for large text: size 36 moves the shadow by 2.
                const float offset = std::max(1.0f, fontSize / 18.0f);
                list->AddText(font, fontSize, ImVec2(p.x + offset, p.y + offset),
                              ToU32({0, 0, 0, c.a * 0.6f}), begin, end);
            }
            list->AddText(font, fontSize, p, ToU32(c), begin, end);
        },
        [&](const RichRun& run, glm::vec2 at, float size) {
            const IconRegion region = icons.Find(run.text);
            const ImVec2 p(origin.x + at.x, origin.y + at.y);
            list->AddImage(texture, p, ImVec2(p.x + size, p.y + size), ImVec2(region.uv0.x, region.uv0.y),
                           ImVec2(region.uv1.x, region.uv1.y), ToU32({1, 1, 1, alpha}));
        });
}

}  // namespace zorvic::client
