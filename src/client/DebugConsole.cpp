/*
 * Lists the given actions as buttons and runs a clicked one inside the loop, so the vector must
 * stay unchanged while an action runs.
 */
#include "client/DebugConsole.h"

#include <imgui.h>

namespace zorvic::client {

void DebugConsole::Draw(const std::vector<DebugActionView>& actions) {
    if (!open_) return;
    ImGui::SetNextWindowPos(ImVec2(20, 130), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(300, 320), ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Debug console (F1)", &open_)) {
        if (actions.empty()) ImGui::TextDisabled("No actions registered.");
        for (const auto& action : actions) {
            if (ImGui::Button(action.name.c_str(), ImVec2(-1, 0)) && action.run) action.run();
        }
    }
    // End must pair with Begin even when a collapsed window makes Begin return false.
    ImGui::End();
}

}  // namespace zorvic::client
