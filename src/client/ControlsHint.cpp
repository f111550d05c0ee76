/*
 * Moves through one-way states: the first Update settles on shown or gone, enough steering starts
 * the fade, and the fade ends in gone for the life of the object. Update writes alpha_, which
 * Visible and Draw read, so nothing is drawn before the first Update. CoveredBy merely answers a
 * question about the canvases; it affects the hint when the caller hands its result to SetCovered.
 */
#include "client/ControlsHint.h"

#include <imgui.h>

#include <algorithm>
#include <cfloat>

#include "client/DrawContext.h"
#include "client/FontSet.h"
#include "client/WidgetTheme.h"

namespace zorvic::client {

void ControlsHint::Update(float deltaTime, bool steering, core::GameSettings::Preferences* preferences) {
    // The preference is read on the first call alone, so changing it later neither brings the hint
    // back nor stops it.
    if (state_ == State::Unknown) {
        state_ = preferences && !preferences->controlsHintSeen ? State::Shown : State::Gone;
        alpha_ = state_ == State::Shown ? 1.0f : 0.0f;
    }
    switch (state_) {
        case State::Shown:
            // Steering adds up across separate spells and is never reset: 0.3 s now and 0.2 s
            // later pass the 0.4 s limit.
            if (steering && !covered_) steered_ += deltaTime;
            if (steered_ >= kSteeringToDismiss) {
                // Marked as seen when the fade starts, so this does not depend on the fade
                // finishing.
                if (preferences) preferences->controlsHintSeen = true;
                state_ = State::Fading;
            }
            break;
        case State::Fading:
            // A 0.06 s frame takes off 0.1; the clamp at 0 keeps alpha from going negative.
            alpha_ = std::max(0.0f, alpha_ - deltaTime / kFadeTime);
            if (alpha_ <= 0.0f) state_ = State::Gone;
            break;
        case State::Unknown:
        case State::Gone:
            break;
    }
}

bool ControlsHint::CoveredBy(const std::vector<platform::Canvas*>& canvases, glm::vec2 screen) {
    return std::any_of(canvases.begin(), canvases.end(), [screen](const platform::Canvas* c) {
        if (!c || !c->ActiveSelf() || c->renderMode != platform::RenderMode::Screen ||
            c->sortingOrder < kWindowLayers)
            return false;
        return std::any_of(c->Children().begin(), c->Children().end(), [&](const auto& top) {
            glm::vec2 min, max;
            // ScreenRectOf fills min and max, so the edge tests must follow it in this chain.
            return top->ActiveSelf() && top->EffectiveAlpha() > 0.0f &&
                   c->ScreenRectOf(*top, screen, min, max) && min.x < screen.x && max.x > 0 &&
                   min.y < screen.y && max.y > 0;
        });
    });
}

void ControlsHint::Draw(const DrawContext& context) const {
    if (!Visible() || !context.list) return;
    ImFont* font = context.fonts ? context.fonts->Pick(24, true) : ImGui::GetFont();
    ImFont* small = context.fonts ? context.fonts->Pick(15, false) : ImGui::GetFont();
    const float size = 24.0f, smallSize = 17.0f;
    const ImVec2 line = font->CalcTextSizeA(size, FLT_MAX, 0.0f, kText);
    const ImVec2 sub = small->CalcTextSizeA(smallSize, FLT_MAX, 0.0f, kSubText);
    const float padding = 16.0f;
    const float width = std::max(line.x, sub.x) + padding * 2;
    const float height = line.y + sub.y + padding * 2 + 4.0f;
    // Centred across, its lower edge 34 points above the bottom: y 686 on a 720-point screen.
    const ImVec2 min(context.screen.x * 0.5f - width * 0.5f, context.screen.y - height - 34.0f);
    const ImVec2 max(min.x + width, min.y + height);
    auto faded = [&](glm::u8vec4 c) { return IM_COL32(c.r, c.g, c.b, static_cast<int>(c.a * alpha_)); };
    context.list->AddRectFilled(min, max, faded(theme::kHintPanel), 12.0f);
    context.list->AddRect(min, max, faded(theme::kHintEdge), 12.0f, 0, 2.0f);
    context.list->AddText(font, size, ImVec2(min.x + (width - line.x) * 0.5f, min.y + padding),
                          faded(theme::kHintText), kText);
    context.list->AddText(small, smallSize,
                          ImVec2(min.x + (width - sub.x) * 0.5f, min.y + padding + line.y + 4),
                          faded(theme::kHintSubText), kSubText);
}

}  // namespace zorvic::client
