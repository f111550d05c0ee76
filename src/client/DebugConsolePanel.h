// DebugConsolePanel: the F1 panel listing the game's registered named actions as
// buttons; a click runs the action.
#pragma once

#include "platform/services/DebugConsole.h"

namespace zorvic::client {

class DebugConsolePanel {
public:
    void Toggle() { open_ = !open_; }
    bool Open() const { return open_; }
    // Draws the panel (an ImGui window) when open.
    void Draw(platform::DebugConsole* console);

private:
    bool open_ = false;
};

}  // namespace zorvic::client
