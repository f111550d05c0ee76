/*
 * Draws the pause menu with ImGui and keeps its small state: open or not, and which page. Opening
 * and closing set or clear the menu's own entry in the shared PauseReasons, which passes the
 * change on through the events given. Draw runs once per frame; it handles resuming, the volume
 * and the page itself and returns full screen and quit for the caller to carry out.
 */
#include "client/PauseMenu.h"

#include <imgui.h>

#include "client/DrawContext.h"
#include "client/FontSet.h"
#include "client/WidgetTheme.h"
#include "core/SoundQueue.h"

namespace zorvic::client {

namespace {

// The main page's width; the controls page is 1.6 times as wide, 672, for its longer lines.
constexpr float kWidth = 420.0f;

}  // namespace

void PauseMenu::Open(app::IApplicationEvents* events) {
    // A second Open while the menu is up must neither throw the player back to the main page nor
    // report the pause again.
    if (open_) return;
    open_ = true;
    page_ = Page::Main;
    pauses_.Set(PauseReasons::Reason::Menu, true, events);
}

void PauseMenu::Close(app::IApplicationEvents* events) {
    if (!open_) return;
    open_ = false;
    pauses_.Set(PauseReasons::Reason::Menu, false, events);
}

void PauseMenu::Back(app::IApplicationEvents* events) {
    if (page_ == Page::Controls) {
        page_ = Page::Main;
    } else {
        Close(events);
    }
}

PauseMenu::Choice PauseMenu::Draw(const DrawContext& context, core::GameSettings::Preferences* preferences,
                                  bool fullscreen, app::IApplicationEvents* events) {
    if (!open_) return Choice::None;
    // The paused picture dims behind the menu.
    constexpr glm::u8vec4 dim = theme::kPauseDim;
    context.list->AddRectFilled(ImVec2(0, 0), ImVec2(context.screen.x, context.screen.y),
                                IM_COL32(dim.r, dim.g, dim.b, dim.a));

    Choice choice = Choice::None;
    ImGui::SetNextWindowPos(ImVec2(context.screen.x * 0.5f, context.screen.y * 0.5f), ImGuiCond_Always,
                            ImVec2(0.5f, 0.5f));
    // A height of 0 lets ImGui fit the window to its content. The width follows the page as it was
    // when the frame began.
    ImGui::SetNextWindowSize(ImVec2(page_ == Page::Main ? kWidth : kWidth * 1.6f, 0), ImGuiCond_Always);
    const ImGuiWindowFlags flags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                                   ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse |
                                   ImGuiWindowFlags_NoSavedSettings;
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(22, 18));
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(10, 10));
    ImFont* body = context.fonts ? context.fonts->Pick(24, false) : nullptr;
    ImFont* title = context.fonts ? context.fonts->Pick(38, true) : nullptr;
    auto heading = [&](const char* text) {
        if (title) ImGui::PushFont(title);
        ImGui::TextUnformatted(text);
        if (title) ImGui::PopFont();
        ImGui::Separator();
    };
    // This push and the pop after End test the same pointer; ImGui's font stack has to be balanced
    // when the frame ends.
    if (body) ImGui::PushFont(body);
    if (ImGui::Begin("Paused", nullptr, flags)) {
        const ImVec2 full(-1, 42);
        auto button = [&](const char* label) {
            const bool pressed = ImGui::Button(label, full);
            if (pressed) core::SoundQueue::Play(core::Sound::Button);
            return pressed;
        };
        if (page_ == Page::Main) {
            heading("Paused");
            // Close only changes the state: the rest of this frame's menu is still drawn, so that
            // End and the pops are reached.
            if (button("Resume")) Close(events);
            if (button(fullscreen ? "Leave full screen" : "Full screen"))
                choice = Choice::ToggleFullscreen;
            if (preferences) {
                float percent = preferences->masterVolume * 100.0f;
                // Negative widths count from the right edge; this leaves 120 units for the mute
                // box.
                ImGui::SetNextItemWidth(-120);
                // Written back only when the slider moves, so an untouched volume isn't altered by
                // rounding on its way through percent.
                if (ImGui::SliderFloat("##volume", &percent, 0.0f, 100.0f, "Volume %.0f%%"))
                    preferences->masterVolume = percent / 100.0f;
                ImGui::SameLine();
                ImGui::Checkbox("Mute", &preferences->muted);
            }
            // Takes effect in the next Draw, as this frame is already in the main page's branch.
            if (button("Controls")) ShowControls();
            if (button("Quit")) choice = Choice::Quit;
        } else {
            heading("Controls");
            for (const char* line : kControls) ImGui::TextUnformatted(line);
            ImGui::Separator();
            if (button("Back")) page_ = Page::Main;
        }
    }
    // ImGui wants End after each Begin, even one that returned false, so it stands outside the if.
    ImGui::End();
    if (body) ImGui::PopFont();
    ImGui::PopStyleVar(2);
    return choice;
}

}  // namespace zorvic::client
