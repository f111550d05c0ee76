/*
 * Draws the console's actions as buttons, notes the name of the clicked one and has the console
 * run it after the window is finished.
 */
#include "client/DebugConsolePanel.h"

#include <imgui.h>

#include <string>

namespace zorvic::client {

void DebugConsolePanel::Draw(platform::DebugConsole* console) {
    if (!open_) return;
    ImGui::SetNextWindowPos(ImVec2(20, 130), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(300, 320), ImGuiCond_FirstUseEver);
    // A copy of the name, not a reference, so it stays valid if the running action changes the
    // list.
    std::string pressed;
    if (ImGui::Begin("Debug console (F1)", &open_)) {
        if (!console || console->Actions().empty()) ImGui::TextDisabled("No actions registered.");
        if (console) {
            for (const auto& action : console->Actions()) {
                if (ImGui::Button(action.name.c_str(), ImVec2(-1, 0))) pressed = action.name;
            }
        }
    }
    ImGui::End();
    // Run after the list is drawn: an action may change the list.
    if (console && !pressed.empty()) console->Run(pressed);
}

}  // namespace zorvic::client
